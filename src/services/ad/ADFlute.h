// The advert channel over the mediation SDK, the one channel the game creates. Its interstitial
// counts as done when it comes on screen; its rewarded video only when the SDK reports the
// reward. Each unit hears every report of its kind, keeps those that carry its own id and hands
// them to the main thread before anything changes.
#pragma once

#include "services/ad/ADNetworkSource.h"
#include "services/ad/AdMediationSdk.h"
#include "services/core/MainThread.h"

#include <memory>

namespace services {

class AdFluteSourceInterstitial : public ADNetworkSource {
public:
    ADLocationType Type() const override { return ADLocationType::Interstitial; }

protected:
    void Prepare() override;
    void Request() override;
    bool SdkReady() override;
    void SdkShow() override;

private:
    Subscription subscription_;
};

class AdFluteSourceRewardedVideo : public ADNetworkSource {
public:
    ADLocationType Type() const override { return ADLocationType::RewardedVideo; }

protected:
    void Prepare() override;
    void Request() override;
    bool SdkReady() override;
    void SdkShow() override;
    std::string LoadFailText(std::string_view message) const override;

private:
    Subscription subscription_;
};

// The game shows no banners: the mediation banner makes no SDK call and is never ready.
class AdFluteSourceBanner : public ADNetworkBanner {
public:
    void Show(ADCallback) override {
        if (isInited_) Log("Show Request");
    }

protected:
    bool SdkReady() override { return false; }
    void SdkShow() override {}
};

class AdFluteLocationBanner : public ADLocation<AdFluteSourceBanner> {};
class AdFluteLocationInterstitial : public ADLocation<AdFluteSourceInterstitial> {};
class AdFluteLocationRewardedVideo : public ADLocation<AdFluteSourceRewardedVideo> {};

class ADFlute : public ADChannel<AdFluteLocationBanner, AdFluteLocationInterstitial,
                                 AdFluteLocationRewardedVideo> {
public:
    void Init(const ADArgs& args) override;
};

}  // namespace services
