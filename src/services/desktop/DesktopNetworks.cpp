/*
 * Implements the advert objects of the two further networks over DesktopAdverts. Each object holds
 * its own key; Load requests that key and Show puts up its card. Mobile adverts pass reports on in
 * the thread they arrive on, while audience adverts post them through a MainThread poster.
 * Callbacks must be set before Load or Show, since both copy them when called. The objects refer
 * to their SDK's DesktopAdverts, so the SDK must outlive them.
 */
#include "services/desktop/DesktopNetworks.h"

#include "services/core/MainThread.h"

#include "engine/core/Log.h"

namespace services {

namespace {

// A banner that can be loaded and hidden but puts up no card; Load only answers with loaded or
// failedToLoad.
class MobileBanner : public MobileAdsSdk::BannerView {
public:
    MobileBanner(DesktopAdverts& adverts, std::string key)
        : adverts_(adverts), key_(std::move(key)) {}
    void Subscribe(MobileAdsSdk::Reports reports) override { reports_ = std::move(reports); }
    void Load() override {
        // The lambda holds a copy of the reports and not this, so the answer can still arrive
        // after the banner is gone.
        auto reports = reports_;
        adverts_.Request(key_, [reports](bool ok, const std::string& error) {
            if (ok && reports.loaded) reports.loaded();
            if (!ok && reports.failedToLoad) reports.failedToLoad(error);
        });
    }
    void Hide() override { engine::Log::Info("adverts: placeholder banner hidden"); }
    void Destroy() override {}

private:
    DesktopAdverts& adverts_;
    std::string key_;
    MobileAdsSdk::Reports reports_;
};

// Serves both interstitials and rewarded adverts; kind_ decides which card Show asks for.
class MobileFullScreen : public MobileAdsSdk::FullScreenAd {
public:
    MobileFullScreen(DesktopAdverts& adverts, std::string key, DesktopAdverts::Kind kind)
        : adverts_(adverts), key_(std::move(key)), kind_(kind) {}
    void Subscribe(MobileAdsSdk::Reports reports) override { reports_ = std::move(reports); }
    void Load() override {
        auto reports = reports_;
        adverts_.Request(key_, [reports](bool ok, const std::string& error) {
            if (ok && reports.loaded) reports.loaded();
            if (!ok && reports.failedToLoad) reports.failedToLoad(error);
        });
    }
    bool IsLoaded() override { return adverts_.Ready(key_); }
    void Show() override {
        // The order follows ShowReports: opening becomes shown, earnedReward becomes rewarded,
        // closed becomes dismissed.
        adverts_.Show(key_, kind_, {reports_.opening, reports_.earnedReward, reports_.closed});
    }

private:
    DesktopAdverts& adverts_;
    std::string key_;
    DesktopAdverts::Kind kind_;
    MobileAdsSdk::Reports reports_;
};

// The audience network calls back on the main thread: each report is posted there.
class AudienceAd : public AudienceAdsSdk::Ad {
public:
    // The poster is fetched once, at construction, and copied into the callbacks, so they need
    // neither this object nor a fresh lookup on the worker thread.
    AudienceAd(DesktopAdverts& adverts, std::string key, int kind)
        : adverts_(adverts),
          key_(std::move(key)),
          kind_(kind),
          post_(MainThread::CurrentPoster()) {}
    void Register(engine::SceneObject&) override {}
    void SetCallbacks(AudienceAdsSdk::Callbacks callbacks) override {
        callbacks_ = std::move(callbacks);
    }
    void Load() override {
        auto callbacks = callbacks_;
        auto post = post_;
        adverts_.Request(key_, [callbacks, post](bool ok, const std::string& error) {
            // Copies of the callbacks, result and error travel with the posted job, because the
            // worker's call has returned by the time it runs.
            post([callbacks, ok, error] {
                if (ok && callbacks.loaded) callbacks.loaded();
                if (!ok && callbacks.failed) callbacks.failed(error);
            });
        });
    }
    // An ad view counts as valid even before it loads; the other kinds are valid while their key
    // is loaded.
    bool IsValid() override { return kind_ == 0 || adverts_.Ready(key_); }
    void Show() override {
        if (kind_ == 0) return;
        auto post = post_;
        // Wraps a callback so that calling it posts it to the main thread. The wrapper itself is
        // never empty, so the test for a missing callback has to be inside it.
        auto onMain = [post](std::function<void()> f) {
            return [post, f] {
                if (f) post(f);
            };
        };
        adverts_.Show(
            key_,
            kind_ == 2 ? DesktopAdverts::Kind::RewardedVideo : DesktopAdverts::Kind::Interstitial,
            {onMain(callbacks_.impression), onMain(callbacks_.complete),
             onMain(callbacks_.closed)});
    }
    void Dispose() override {}

private:
    DesktopAdverts& adverts_;
    std::string key_;
    int kind_;  // 0 ad view, 1 interstitial, 2 rewarded video
    MainThread::Poster post_;
    AudienceAdsSdk::Callbacks callbacks_;
};

}  // namespace

void DesktopMobileAdsSdk::Start(const std::string& appId) {
    engine::Log::Info("adverts: placeholder cards stand in for the mobile-ads SDK (app {})", appId);
}

std::shared_ptr<MobileAdsSdk::BannerView> DesktopMobileAdsSdk::CreateBannerView(
    const std::string& unitId) {
    // The running number gives each object its own key: two banners for unit "x" get "b:x:0" and
    // "b:x:1", so loading one leaves the other unloaded. The counter is shared with the two
    // methods below.
    return std::make_shared<MobileBanner>(adverts_, "b:" + unitId + ":" + std::to_string(made_++));
}

std::shared_ptr<MobileAdsSdk::FullScreenAd> DesktopMobileAdsSdk::CreateInterstitial(
    const std::string& unitId) {
    return std::make_shared<MobileFullScreen>(adverts_,
                                              "i:" + unitId + ":" + std::to_string(made_++),
                                              DesktopAdverts::Kind::Interstitial);
}

std::shared_ptr<MobileAdsSdk::FullScreenAd> DesktopMobileAdsSdk::CreateRewardedAd(
    const std::string& unitId) {
    return std::make_shared<MobileFullScreen>(adverts_,
                                              "r:" + unitId + ":" + std::to_string(made_++),
                                              DesktopAdverts::Kind::RewardedVideo);
}

// The kind is not part of the key; the running number alone keeps an interstitial and a rewarded
// video with the same id apart.
std::shared_ptr<AudienceAdsSdk::Ad> DesktopAudienceAdsSdk::Make(const std::string& id, int kind) {
    return std::make_shared<AudienceAd>(adverts_, id + ":" + std::to_string(made_++), kind);
}
std::shared_ptr<AudienceAdsSdk::Ad> DesktopAudienceAdsSdk::CreateAdView(const std::string& id,
                                                                        int) {
    return Make(id, 0);
}
std::shared_ptr<AudienceAdsSdk::Ad> DesktopAudienceAdsSdk::CreateInterstitial(
    const std::string& id) {
    return Make(id, 1);
}
std::shared_ptr<AudienceAdsSdk::Ad> DesktopAudienceAdsSdk::CreateRewardedVideo(
    const std::string& id) {
    return Make(id, 2);
}

// Nothing is shared; the call is logged and returns the next request number: 1, then 2, and so on.
int DesktopShareSdk::Share(int platform, const ShareContent& content) {
    engine::Log::Info("sharing: no app for platform {} on a desktop; {} stays on disk", platform,
                      content.imagePath);
    return next_++;
}

}  // namespace services
