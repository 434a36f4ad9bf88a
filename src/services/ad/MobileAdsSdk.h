// The mobile-ads SDK behind the ADAdMob channel (the game does not create that channel). Ads are
// objects made per unit id; their reports may come on any thread.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace services {

class MobileAdsSdk {
public:
    struct Reports {
        std::function<void()> loaded;
        std::function<void(const std::string& message)> failedToLoad;
        std::function<void()> opening;
        std::function<void()> closed;
        std::function<void(const std::string& message)> failedToShow;  // rewarded ads only
        std::function<void()> earnedReward;                            // rewarded ads only
    };
    // A banner view at the bottom of the screen, of the SDK's standard size.
    class BannerView {
    public:
        virtual ~BannerView() = default;
        virtual void Subscribe(Reports reports) = 0;
        virtual void Load() = 0;  // with an empty request
        virtual void Hide() = 0;
        virtual void Destroy() = 0;
    };
    // An interstitial or a rewarded ad.
    class FullScreenAd {
    public:
        virtual ~FullScreenAd() = default;
        virtual void Subscribe(Reports reports) = 0;
        virtual void Load() = 0;  // with an empty request
        virtual bool IsLoaded() = 0;
        virtual void Show() = 0;
    };

    virtual ~MobileAdsSdk() = default;
    virtual void Start(const std::string& appId) = 0;
    virtual std::shared_ptr<BannerView> CreateBannerView(const std::string& unitId) = 0;
    virtual std::shared_ptr<FullScreenAd> CreateInterstitial(const std::string& unitId) = 0;
    virtual std::shared_ptr<FullScreenAd> CreateRewardedAd(const std::string& unitId) = 0;
};

}  // namespace services
