/*
 * Adapts the mediation SDK to the advert sources. ADFlute::Init loads the settings, initialises
 * the SDK, then runs OnInit and starts loading. Each source's Prepare subscribes to SDK reports,
 * which are filtered by unit id and posted to the main thread, where they drive steps such as
 * Loaded, Shown and Closed. Request, SdkReady and SdkShow go the other way, straight to the SDK
 * with the source's unit id.
 */
#include "services/ad/ADFlute.h"

#include "services/ad/ADSetting.h"
#include "services/core/Backends.h"
#include "services/core/SDKDebug.h"

#include <fmt/format.h>

namespace services {

namespace {

AdMediationSdk& Sdk() { return Backends::Current().Mediation(); }

// A report for the unit with this id, handed to the main thread.
template <class F>
auto Handler(const std::string& id, const MainThread::Poster& post, F step) {
    // The trailing pack swallows whatever else a report carries, so one helper fits callbacks with
    // different parameters. The id filter is needed because the listener is told the unit's id
    // with each report, and another unit's report must not advance this source.
    return [id, post, step](const std::string& unitId, auto&&...) {
        if (unitId != id) return;
        post(step);
    };
}

}  // namespace

void AdFluteSourceInterstitial::Prepare() {
    Sdk().LoadInterstitialPlugins(UnitID());
    // Taken during Prepare and copied into each handler, so that a report arriving on another
    // thread can still be passed to the main one.
    const MainThread::Poster post = MainThread::CurrentPoster();
    AdMediationSdk::Listener listener;
    listener.interstitialLoaded = Handler(UnitID(), post, [this] { Loaded(); });
    // Written out because Handler drops everything but the id, and the error text is needed here.
    // The posted step copies the string, since the reference may not outlast the SDK's call.
    listener.interstitialFailed = [id = UnitID(), post, this](const std::string& unitId,
                                                              const std::string& error) {
        if (unitId == id) post([this, error] { FailedToLoad(error); });
    };
    listener.interstitialShown = Handler(UnitID(), post, [this] { Shown(); });
    listener.interstitialDismissed = Handler(UnitID(), post, [this] { Closed(); });
    subscription_ = Sdk().Subscribe(std::move(listener));
}

void AdFluteSourceInterstitial::Request() { Sdk().RequestInterstitial(UnitID(), "", ""); }
bool AdFluteSourceInterstitial::SdkReady() { return Sdk().InterstitialReady(UnitID()); }
void AdFluteSourceInterstitial::SdkShow() { Sdk().ShowInterstitial(UnitID()); }

void AdFluteSourceRewardedVideo::Prepare() {
    Sdk().LoadRewardedVideoPlugins(UnitID());
    const MainThread::Poster post = MainThread::CurrentPoster();
    AdMediationSdk::Listener listener;
    listener.rewardedVideoLoaded = Handler(UnitID(), post, [this] { Loaded(); });
    listener.rewardedVideoFailed = [id = UnitID(), post, this](const std::string& unitId,
                                                               const std::string& error) {
        if (unitId == id) post([this, error] { FailedToLoad(error); });
    };
    // The reward is a report of its own, separate from the dismissal below, so closing the video
    // does not by itself count as earning it.
    listener.rewardedVideoReward = Handler(UnitID(), post, [this] { Rewarded(); });
    listener.rewardedVideoShown = Handler(UnitID(), post, [this] { Shown(); });
    listener.rewardedVideoDismissed = Handler(UnitID(), post, [this] { Closed(); });
    subscription_ = Sdk().Subscribe(std::move(listener));
}

void AdFluteSourceRewardedVideo::Request() { Sdk().RequestRewardedVideo(UnitID(), "", ""); }
bool AdFluteSourceRewardedVideo::SdkReady() { return Sdk().RewardedVideoAvailable(UnitID()); }
void AdFluteSourceRewardedVideo::SdkShow() { Sdk().ShowRewardedVideo(UnitID()); }

// The message goes on a second line: "no fill" becomes "Load Fail", a line break, then "no fill".
std::string AdFluteSourceRewardedVideo::LoadFailText(std::string_view message) const {
    return fmt::format("Load Fail\n{}", message);
}

void ADFlute::Init(const ADArgs&) {
    std::shared_ptr<ADSetting> setting = ADSetting::Load("ADFlute");
    if (!setting) {
        SDKDebug::Error("AD", "cfg is null.");
        return;
    }
    SDKDebug::Log("AD", "Flute Init Start.");
    // The SDK receives its app id before OnInit and Load run, as the sources' calls go to this
    // same SDK. If IsInit is still false after OnInit, nothing is loaded.
    Sdk().Initialise(setting->AppID);
    OnInit({setting});
    if (!IsInit()) return;
    SDKDebug::Log("AD", "Flute Init Success.");
    Load();
}

}  // namespace services
