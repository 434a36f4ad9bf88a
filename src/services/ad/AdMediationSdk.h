// The advert-mediation SDK as the game sees it: start with an app id, then per ad unit id load
// its plug-ins, request an ad, test readiness and show. Its reports carry the unit id and may
// come on any thread. The system relies on one loaded or failed report per request, one shown
// report per show, one reward report when the viewer earned it and one dismissed report at close.
#pragma once

#include "services/core/Listeners.h"

#include <functional>
#include <string>

namespace services {

class AdMediationSdk {
public:
    // Reports; a listener sets the ones it wants.
    struct Listener {
        std::function<void(const std::string& unitId)> interstitialLoaded;
        std::function<void(const std::string& unitId, const std::string& error)> interstitialFailed;
        std::function<void(const std::string& unitId)> interstitialShown;
        std::function<void(const std::string& unitId)> interstitialDismissed;
        std::function<void(const std::string& unitId)> rewardedVideoLoaded;
        std::function<void(const std::string& unitId, const std::string& error)>
            rewardedVideoFailed;
        std::function<void(const std::string& unitId, const std::string& rewardName,
                           double rewardAmount)>
            rewardedVideoReward;
        std::function<void(const std::string& unitId)> rewardedVideoShown;
        std::function<void(const std::string& unitId)> rewardedVideoDismissed;
    };

    virtual ~AdMediationSdk() = default;

    virtual void Initialise(const std::string& appId) = 0;
    virtual void LoadInterstitialPlugins(const std::string& unitId) = 0;
    virtual void RequestInterstitial(const std::string& unitId, const std::string& keywords,
                                     const std::string& userDataKeywords) = 0;
    virtual bool InterstitialReady(const std::string& unitId) = 0;
    virtual void ShowInterstitial(const std::string& unitId) = 0;
    virtual void LoadRewardedVideoPlugins(const std::string& unitId) = 0;
    virtual void RequestRewardedVideo(const std::string& unitId, const std::string& keywords,
                                      const std::string& userDataKeywords) = 0;
    virtual bool RewardedVideoAvailable(const std::string& unitId) = 0;
    virtual void ShowRewardedVideo(const std::string& unitId) = 0;

    Subscription Subscribe(Listener listener) { return listeners_.Add(std::move(listener)); }

protected:
    // For implementations: delivers a report to every listener, on the calling thread.
    template <class F>
    void Report(F&& visit) const {
        listeners_.ForEach(std::forward<F>(visit));
    }

private:
    Listeners<Listener> listeners_;
};

}  // namespace services
