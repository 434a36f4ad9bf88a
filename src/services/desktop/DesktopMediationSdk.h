// The mediation SDK on a desktop: the placeholder adverts of DesktopAdverts under each unit id.
#pragma once

#include "services/ad/AdMediationSdk.h"
#include "services/desktop/DesktopAdverts.h"

#include <memory>

namespace services {

class DesktopMediationSdk : public AdMediationSdk {
public:
    explicit DesktopMediationSdk(bool failEveryRequest) {
        adverts_.SetFailEveryRequest(failEveryRequest);
    }
    DesktopAdverts& Adverts() { return adverts_; }

    void Initialise(const std::string& appId) override;
    void LoadInterstitialPlugins(const std::string&) override {}
    void RequestInterstitial(const std::string& unitId, const std::string&,
                             const std::string&) override;
    bool InterstitialReady(const std::string& unitId) override {
        return adverts_.Ready("i:" + unitId);
    }
    void ShowInterstitial(const std::string& unitId) override;
    void LoadRewardedVideoPlugins(const std::string&) override {}
    void RequestRewardedVideo(const std::string& unitId, const std::string&,
                              const std::string&) override;
    bool RewardedVideoAvailable(const std::string& unitId) override {
        return adverts_.Ready("r:" + unitId);
    }
    void ShowRewardedVideo(const std::string& unitId) override;

private:
    DesktopAdverts adverts_;  // last: its worker stops before anything else goes
};

}  // namespace services
