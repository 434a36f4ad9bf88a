// A run with the services registered, and scripted fakes of the outside SDKs: they record what
// the game asks and report only when a test tells them to, on whatever thread the test is on.
#pragma once

#include "foundation/thread/EngineThread.h"

#include "services/Register.h"
#include "services/ad/ADInterface.h"
#include "services/ad/AdMediationSdk.h"
#include "services/analysis/AnalyticsSdks.h"
#include "services/core/Backends.h"
#include "services/platform/UrlHandler.h"

#include "framework/Register.h"
#include "framework/save/PreferenceStore.h"
#include "vocabulary/Register.h"

#include "engine/EngineTypes.h"
#include "engine/Runtime.h"
#include "engine/core/Log.h"

#include <filesystem>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

namespace test {

// The game's own assets (templates, texts, settings), for tests of what ships.
inline std::filesystem::path GameAssets() {
    // Goes two levels up from the fixtures path, so /r/tests/fixtures gives /r/assets. A trailing
    // slash would use up one of the two steps.
    return std::filesystem::path(SNACK_FIXTURES).parent_path().parent_path() / "assets";
}

// Requests are written down as short text lines and have no other effect. A test plays the SDK's
// part by calling Loaded, Failed, Shown, Reward and Dismissed itself, in whatever order the
// scenario needs; nothing here enforces that order.
class FakeMediation : public services::AdMediationSdk {
public:
    // Guarded by mutex together with ready, since the game may call in on one thread while a test
    // reports on another. Count takes the lock; reading the vector directly does not.
    std::vector<std::string> calls;
    std::set<std::string> ready;
    std::mutex mutex;

    void Initialise(const std::string& appId) override { Note("init " + appId); }
    void LoadInterstitialPlugins(const std::string& id) override { Note("plugins i " + id); }
    void RequestInterstitial(const std::string& id, const std::string&,
                             const std::string&) override {
        // Just the unit id is kept; the other two strings are dropped, so a test can't check them
        // here.
        Note("request i " + id);
    }
    bool InterstitialReady(const std::string& id) override { return IsReady(id); }
    void ShowInterstitial(const std::string& id) override { Note("show i " + id); }
    void LoadRewardedVideoPlugins(const std::string& id) override { Note("plugins r " + id); }
    void RequestRewardedVideo(const std::string& id, const std::string&,
                              const std::string&) override {
        Note("request r " + id);
    }
    bool RewardedVideoAvailable(const std::string& id) override { return IsReady(id); }
    void ShowRewardedVideo(const std::string& id) override { Note("show r " + id); }

    // Reports, from the calling thread.
    void Loaded(const std::string& id, bool rewarded) {
        // Readiness is set before the report, so a listener that asks at once whether the ad is
        // ready gets true. SetReady has released the lock by the time Report runs, so that
        // listener can call back into this fake without blocking on the non-recursive mutex.
        SetReady(id, true);
        Report([&](const Listener& l) {
            auto& report = rewarded ? l.rewardedVideoLoaded : l.interstitialLoaded;
            // A listener may leave a slot empty, and calling an empty std::function would throw.
            if (report) report(id);
        });
    }
    // Leaves the ready set as it was, so an id that loaded earlier still counts as ready after a
    // failure.
    void Failed(const std::string& id, bool rewarded, const std::string& error = "no fill") {
        Report([&](const Listener& l) {
            auto& report = rewarded ? l.rewardedVideoFailed : l.interstitialFailed;
            if (report) report(id, error);
        });
    }
    void Shown(const std::string& id, bool rewarded) {
        // An ad stops being ready here and not in the show call, so between the two the fake still
        // answers that it is ready. Clearing it before the report lets a listener see the ad as
        // used up.
        SetReady(id, false);
        Report([&](const Listener& l) {
            auto& report = rewarded ? l.rewardedVideoShown : l.interstitialShown;
            if (report) report(id);
        });
    }
    void Reward(const std::string& id) {
        Report([&](const Listener& l) {
            if (l.rewardedVideoReward) l.rewardedVideoReward(id, "coins", 1);
        });
    }
    void Dismissed(const std::string& id, bool rewarded) {
        Report([&](const Listener& l) {
            auto& report = rewarded ? l.rewardedVideoDismissed : l.interstitialDismissed;
            if (report) report(id);
        });
    }
    // Compares whole lines, so "request i A" does not count a "request i AB".
    size_t Count(const std::string& call) {
        std::lock_guard lock(mutex);
        return std::count(calls.begin(), calls.end(), call);
    }

private:
    void Note(std::string call) {
        std::lock_guard lock(mutex);
        calls.push_back(std::move(call));
    }
    bool IsReady(const std::string& id) {
        std::lock_guard lock(mutex);
        return ready.count(id) != 0;
    }
    void SetReady(const std::string& id, bool on) {
        std::lock_guard lock(mutex);
        if (on) {
            ready.insert(id);
        } else {
            ready.erase(id);
        }
    }
};

// Both analytics back ends, each ready only when a test says so.
class FakeSocial : public services::SocialEventsSdk {
public:
    // Init does not touch this flag; a test sets it to decide when the SDK counts as ready.
    bool initialized = false;
    std::vector<std::pair<std::string, services::AnalysisParams>> events;
    // Both callbacks stay empty until Init has run, after which a test invokes them to play the
    // SDK's answers.
    std::function<void()> complete;
    std::function<void(bool)> hide;
    void Init(std::function<void()> onComplete, std::function<void(bool)> onHide) override {
        complete = std::move(onComplete);
        hide = std::move(onHide);
    }
    bool IsInitialized() override { return initialized; }
    bool IsLoggedIn() override { return false; }
    void ActivateApp() override {}
    void LogAppEvent(const std::string& name, double, const services::AnalysisParams& p) override {
        // The parameters are copied, so the record stays as sent; the numeric value passed beside
        // the name is dropped.
        events.emplace_back(name, p);
    }
};

class FakeBackend : public services::AnalyticsBackend {
public:
    // The task handed out stays pending until a test sets a result, which is how the time before
    // the dependency check is answered can be tested.
    engine::TaskCompletionSource<DependencyStatus> check;
    // Null until a test sets it, so a run starts with no default app.
    std::shared_ptr<void> app;
    std::vector<std::pair<std::string, Parameters>> events;
    engine::Task<DependencyStatus> CheckAndFixDependencies() override { return check.GetTask(); }
    std::shared_ptr<void> DefaultApp() override { return app; }
    void LogEvent(const std::string& name, const Parameters& p) override {
        events.emplace_back(name, p);
    }
};

// One run of the services with every outside SDK faked, over the test fixtures' assets.
struct ServicesRun {
    // Declared first, so it is built before the fakes and destroyed after them.
    engine::Runtime runtime;
    std::shared_ptr<FakeMediation> mediation = std::make_shared<FakeMediation>();
    std::shared_ptr<FakeSocial> social = std::make_shared<FakeSocial>();
    std::shared_ptr<FakeBackend> backend = std::make_shared<FakeBackend>();
    std::shared_ptr<services::RecordingUrlHandler> urls =
        std::make_shared<services::RecordingUrlHandler>();

    // deterministic false runs as the game does (the desktop adverts answer from their thread).
    explicit ServicesRun(std::vector<std::filesystem::path> roots = {SNACK_TEST_ASSETS},
                         bool deterministic = true)
        : runtime(engine::Runtime::Options{std::move(roots), 1, deterministic}) {
        engine::RegisterEngineTypes(runtime.Types());
        vocabulary::RegisterTypes(runtime.Types());
        framework::RegisterTypes(runtime.Types());
        services::RegisterTypes(runtime.Types());
        foundation::EngineThread::Init();  // the host that hands reports to the main thread
        // Every run gets a new in-memory store, so a first launch date or a reminder count kept by
        // one test can't reach the next.
        framework::PreferenceStore::SetCurrent(
            std::make_shared<framework::MemoryPreferenceStore>());
        // Backends is shared by the whole process, and building a run puts these four fakes into
        // it. A test that wants another back end must therefore set it after constructing the run.
        auto& backends = services::Backends::Current();
        backends.SetMediation(mediation);
        backends.SetSocialEvents(social);
        backends.SetAnalytics(backend);
        backends.SetUrls(urls);
    }
    void Frame(double seconds = 1.0 / 60.0) { runtime.Frame(seconds); }
    void Frames(double seconds) {
        // Steps are a fixed quarter second and the count rounds up: 1.0 runs four frames, while
        // 0.6 runs three and advances 0.75. Zero or less runs none.
        for (double t = 0; t < seconds; t += 0.25) Frame(0.25);
    }
};

// Collects log lines while it lives.
struct LogCapture {
    std::vector<std::string> lines;
    std::mutex mutex;
    int id;
    LogCapture() {
        engine::Log::SetQuiet(true);
        // The listener holds this object's address, so a capture must stay where it was built; the
        // mutex member already rules out copying and moving. The lock is there for lines logged on
        // other threads.
        id = engine::Log::AddListener([this](const engine::LogEntry& e) {
            std::lock_guard lock(mutex);
            lines.push_back(e.message);
        });
    }
    ~LogCapture() {
        // Unregistering comes first, so no line can be delivered to members that are about to go.
        engine::Log::RemoveListener(id);
        engine::Log::SetQuiet(false);
    }
    bool Has(const std::string& part) {
        std::lock_guard lock(mutex);
        // Matches part of a single message; text split over two messages is not found.
        for (const auto& line : lines) {
            if (line.find(part) != std::string::npos) return true;
        }
        return false;
    }
};

}  // namespace test
