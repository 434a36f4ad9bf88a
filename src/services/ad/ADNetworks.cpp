/*
 * Connects two advertising SDKs to the shared unit steps and starts the three channels. Each
 * channel's Init fetches its setting, lets OnInit build placements and units from it, and then
 * calls Load for the first requests. Mobile-ads reports pass through PostedReports on their way to
 * a unit, while audience-network callbacks call the unit's steps directly. Rewarded units also
 * write their reports to the plain log, mostly through Named.
 */
#include "services/ad/ADNetworks.h"

#include "services/ad/ADSetting.h"
#include "services/core/Backends.h"
#include "services/core/MainThread.h"
#include "services/core/SDKDebug.h"

#include "engine/Runtime.h"
#include "engine/core/Log.h"

#include <fmt/format.h>

namespace services {

namespace {

MobileAdsSdk& MobileAds() { return Backends::Current().MobileAds(); }
AudienceAdsSdk& Audience() { return Backends::Current().AudienceAds(); }

// Mobile-ads reports for one unit, each handed to the main thread.
template <class Unit>
MobileAdsSdk::Reports PostedReports(Unit* unit) {
    // Taken once here and copied into the handlers, so a reporting thread does not have to call
    // CurrentPoster itself.
    const MainThread::Poster post = MainThread::CurrentPoster();
    MobileAdsSdk::Reports reports;
    reports.loaded = [post, unit] { post([unit] { unit->Loaded(); }); };
    // The message is copied into the posted step because that step runs after the SDK's own
    // reference may have ended.
    reports.failedToLoad = [post, unit](const std::string& m) {
        post([unit, m] { unit->FailedToLoad(m); });
    };
    reports.opening = [post, unit] { post([unit] { unit->Shown(); }); };
    reports.closed = [post, unit] { post([unit] { unit->Closed(); }); };
    return reports;
}

// A rewarded video's report that first names itself in the plain log, on the reporting thread.
std::function<void()> Named(const char* name, std::function<void()> step) {
    // The name is kept as a bare pointer, so callers must pass text that outlives the handler,
    // such as a string literal.
    return [name, step = std::move(step)] {
        engine::Log::Info("{}", name);
        step();
    };
}

}  // namespace

// ---- mobile ads ----

void AdMobSourceBanner::Show(ADCallback) {
    if (!isInited_) return;
    // Each Show builds a new view, including the retry that BannerFailed schedules, so the
    // previous one is taken off screen and destroyed first.
    if (_bannerView) {
        _bannerView->Hide();
        _bannerView->Destroy();
    }
    _bannerView = MobileAds().CreateBannerView(UnitID());
    _bannerView->Load();
    MobileAdsSdk::Reports reports = PostedReports(this);
    const MainThread::Poster post = MainThread::CurrentPoster();
    // Replaces the handler from PostedReports: FailedToLoad would end in a later Load, which for a
    // banner only stores a callback and brings no new advert.
    reports.failedToLoad = [post, this](const std::string& m) {
        post([this, m] { BannerFailed(m); });
    };
    _bannerView->Subscribe(std::move(reports));
    Log("Show Request");
}

void AdMobSourceBanner::Close() {
    if (isInited_ && _bannerView) _bannerView->Hide();
}

// One ad object serves the unit for its whole life. It is subscribed once here, and each Request
// merely loads it again.
void AdMobSourceInterstitial::Prepare() {
    _interstitial = MobileAds().CreateInterstitial(UnitID());
    _interstitial->Subscribe(PostedReports(this));
}

// A new ad object is made for every load, so the handlers have to be attached again each time.
// They are in place before Load, so an early report is not lost.
void AdMobSourceRewardedVideo::Request() {
    _rewardedVideo = MobileAds().CreateRewardedAd(UnitID());
    MobileAdsSdk::Reports reports = PostedReports(this);
    const MainThread::Poster post = MainThread::CurrentPoster();
    reports.loaded = Named("OnAdLoaded", reports.loaded);
    // Copied out before the field is overwritten, because the new handler logs and then calls this
    // one.
    auto failed = reports.failedToLoad;
    reports.failedToLoad = [failed](const std::string& m) {
        engine::Log::Info("OnAdFailedToLoad");
        failed(m);
    };
    reports.opening = Named("OnAdOpening", reports.opening);
    reports.closed = Named("OnAdClosed", reports.closed);
    reports.failedToShow = [post, this](const std::string& m) {
        engine::Log::Info("OnAdFailedToShow");
        post([this, m] { FailedToShow(m); });
    };
    // This is the report that completes a rewarded request with true; Shown leaves the show
    // callback alone for this kind.
    reports.earnedReward =
        Named("OnUserEarnedReward", [post, this] { post([this] { Rewarded(); }); });
    _rewardedVideo->Subscribe(std::move(reports));
    _rewardedVideo->Load();
}

std::string AdMobSourceRewardedVideo::LoadFailText(std::string_view message) const {
    return fmt::format("Load Fail   {}", message);
}

// The SDK is started before OnInit because building the units already calls it: the interstitial's
// Prepare creates its ad object. Load comes last, since it does nothing until OnInit has marked
// the channel as initialised. Without a setting the method ends before the SDK is touched.
void ADAdMob::Init(const ADArgs&) {
    SDKDebug::Log("AD", "AdMob Init Start.");
    std::shared_ptr<ADSetting> setting = ADSetting::Ins();
    if (!setting) return;
    MobileAds().Start(setting->AppID);
    OnInit({setting});
    SDKDebug::Log("AD", "AdMob Init Success.");
    Load();
}

// ---- audience network ----

void FaceBookHost::MakeHost() {
    auto& world = engine::Runtime::Current().World();
    engine::SceneObject& host = world.CreateObject("AudienceAdHost");
    world.KeepAcrossLoads(host);
    obj = &host;
}

void FaceBookSourceBanner::Show(ADCallback) {
    if (!isInited_) return;
    if (_bannerView) _bannerView->Dispose();
    _bannerView = Audience().CreateAdView(UnitID(), 50);
    _bannerView->Register(*obj);
    AudienceAdsSdk::Callbacks callbacks;
    // The view is put on screen as soon as it has loaded, then the usual step reports the load.
    // The request itself began in Show, as a banner's Load asks the SDK for nothing.
    callbacks.loaded = [this] {
        _bannerView->Show();
        Loaded();
    };
    callbacks.failed = [this](const std::string& m) { BannerFailed(m); };
    callbacks.impression = [this] { Shown(); };
    _bannerView->SetCallbacks(std::move(callbacks));
    _bannerView->Load();
    Log("Show Request");
}

void FaceBookSourceBanner::Close() {
    if (isInited_ && _bannerView) _bannerView->Dispose();
}

std::string FaceBookSourceBanner::LoadFailText(std::string_view message) const {
    return fmt::format("Load Fail {}", message);
}

// Drops the previous ad, then creates, registers and wires a new one before loading it. Failure
// and close lead back to Reset through Dispose, so the unit has no ad and is not ready until a
// later Request has loaded another.
void FaceBookSourceInsterstitial::Request() {
    Reset();
    _interstitial = Audience().CreateInterstitial(UnitID());
    _interstitial->Register(*obj);
    AudienceAdsSdk::Callbacks callbacks;
    callbacks.loaded = [this] { Loaded(); };
    callbacks.failed = [this](const std::string& m) { FailedToLoad(m); };
    callbacks.impression = [this] { Shown(); };
    callbacks.closed = [this] { Closed(); };
    _interstitial->SetCallbacks(std::move(callbacks));
    _interstitial->Load();
}

void FaceBookSourceInsterstitial::Reset() {
    if (_interstitial) _interstitial->Dispose();
    _interstitial.reset();
}

std::string FaceBookSourceInsterstitial::LoadFailText(std::string_view message) const {
    return fmt::format("Load Fail  {}", message);
}

void FaceBookSourceRewardedVideo::Request() {
    Reset();
    _rewardedVideo = Audience().CreateRewardedVideo(UnitID());
    _rewardedVideo->Register(*obj);
    AudienceAdsSdk::Callbacks callbacks;
    callbacks.loaded = Named("OnAdLoaded", [this] { Loaded(); });
    // Written out by hand because Named wraps steps without arguments, and this one has to pass
    // the message on.
    callbacks.failed = [this](const std::string& m) {
        engine::Log::Info("OnAdFailedToLoad");
        FailedToLoad(m);
    };
    callbacks.impression = Named("OnAdOpening", [this] { Shown(); });
    callbacks.closed = Named("OnAdClosed", [this] { Closed(); });
    callbacks.complete = Named("OnUserEarnedReward", [this] { Rewarded(); });
    _rewardedVideo->SetCallbacks(std::move(callbacks));
    _rewardedVideo->Load();
}

void FaceBookSourceRewardedVideo::Reset() {
    if (_rewardedVideo) _rewardedVideo->Dispose();
    _rewardedVideo.reset();
}

std::string FaceBookSourceRewardedVideo::LoadFailText(std::string_view message) const {
    return fmt::format("Load Fail   {}", message);
}

void ADFaceBook::Init(const ADArgs&) {
    SDKDebug::Log("AD", "ADFaceBook Init Start.");
    // The SDK may already be running, in which case it is not started a second time.
    if (!Audience().IsStarted()) Audience().Start();
    std::shared_ptr<ADSetting> setting = ADSetting::Load("ADFaceBook");
    if (!setting) {
        engine::Log::Error("ADSetting is null");
        return;
    }
    OnInit({setting});
    SDKDebug::Log("AD", "ADFaceBook Init Success.");
    Load();
}

// ---- simulated ----

void ADEditor::Init(const ADArgs&) {
    // A null setting needs no check here: OnInit answers it with OnInited(false) and leaves the
    // channel uninitialised, so the Load that follows returns at once.
    std::shared_ptr<ADSetting> setting = ADSetting::Ins();
    OnInit({setting});
    Load();
}

}  // namespace services
