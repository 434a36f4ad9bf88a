// The two further advert networks on a desktop, over the same placeholder cards as the
// mediation SDK, and the sharing SDK, which finds no app to share to.
#pragma once

#include "services/ad/AudienceAdsSdk.h"
#include "services/ad/MobileAdsSdk.h"
#include "services/desktop/DesktopAdverts.h"
#include "services/share/ShareSdk.h"

#include <atomic>

namespace services {

// Creates banners, interstitials and rewarded adverts that all work through one DesktopAdverts,
// and so one worker thread. They hold a reference to it, so release them before this object.
class DesktopMobileAdsSdk : public MobileAdsSdk {
public:
    explicit DesktopMobileAdsSdk(bool failEveryRequest) {
        adverts_.SetFailEveryRequest(failEveryRequest);
    }
    void Start(const std::string& appId) override;
    std::shared_ptr<BannerView> CreateBannerView(const std::string& unitId) override;
    std::shared_ptr<FullScreenAd> CreateInterstitial(const std::string& unitId) override;
    std::shared_ptr<FullScreenAd> CreateRewardedAd(const std::string& unitId) override;

private:
    // Goes into each advert's key and must not repeat; being atomic, it stays unique even when
    // adverts are created on several threads.
    std::atomic<int> made_{0};
    DesktopAdverts adverts_;  // last: its worker stops first
};

// Gives the three audience adverts one shared maker, told apart by kind. made_ and started_ are
// plain members, so use this object from one thread at a time.
class DesktopAudienceAdsSdk : public AudienceAdsSdk {
public:
    explicit DesktopAudienceAdsSdk(bool failEveryRequest) {
        adverts_.SetFailEveryRequest(failEveryRequest);
    }
    bool IsStarted() override { return started_; }
    void Start() override { started_ = true; }
    std::shared_ptr<Ad> CreateAdView(const std::string& placementId, int height) override;
    std::shared_ptr<Ad> CreateInterstitial(const std::string& placementId) override;
    std::shared_ptr<Ad> CreateRewardedVideo(const std::string& placementId) override;

private:
    std::shared_ptr<Ad> Make(const std::string& placementId, int kind);
    bool started_ = false;
    int made_ = 0;
    DesktopAdverts adverts_;
};

// Reports each platform's client as not valid, yet still numbers the share requests it gets.
class DesktopShareSdk : public ShareSdk {
public:
    void SetHandlers(Handler share, Handler, Handler) override { share_ = std::move(share); }
    bool IsClientValid(int) override { return false; }
    int Share(int platform, const ShareContent& content) override;

private:
    Handler share_;
    // The number the next Share call returns; it starts at 1, so 0 is not handed out first.
    int next_ = 1;
};

}  // namespace services
