// The audience-network advert SDK behind the ADFaceBook channel (the game does not create that
// channel). Every ad object is registered on a host scene object, and the SDK runs its callbacks
// on the main thread itself.
#pragma once

#include "engine/scene/SceneObject.h"

#include <functional>
#include <memory>
#include <string>

namespace services {

class AudienceAdsSdk {
public:
    struct Callbacks {
        std::function<void()> loaded;
        std::function<void(const std::string& message)> failed;
        std::function<void()> impression;
        std::function<void()> closed;    // interstitials and rewarded videos
        std::function<void()> complete;  // rewarded videos
    };
    class Ad {
    public:
        virtual ~Ad() = default;
        virtual void Register(engine::SceneObject& host) = 0;
        virtual void SetCallbacks(Callbacks callbacks) = 0;
        virtual void Load() = 0;
        // Ad views: always true once loaded; full-screen ads: loaded and not yet shown.
        virtual bool IsValid() = 0;
        // Ad views show at the bottom of the screen.
        virtual void Show() = 0;
        virtual void Dispose() = 0;
    };

    virtual ~AudienceAdsSdk() = default;
    virtual bool IsStarted() = 0;
    virtual void Start() = 0;
    virtual std::shared_ptr<Ad> CreateAdView(const std::string& placementId, int height) = 0;
    virtual std::shared_ptr<Ad> CreateInterstitial(const std::string& placementId) = 0;
    virtual std::shared_ptr<Ad> CreateRewardedVideo(const std::string& placementId) = 0;
};

}  // namespace services
