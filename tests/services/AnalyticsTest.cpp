/*
 * Sends events through AnalysisManager and checks what reaches two scripted back ends, one social
 * and one driven by FireBaseSDKManager. The fixture owns a new ServicesRun per test, so the clock,
 * the recorded events and the readiness of both fakes start over each time. A test makes a back
 * end ready, by a flag on the social fake or through StartBackend, then sends an event and reads
 * back the recorded name and parameters. Parameters are compared by position as well as by key, so
 * the order in which the manager assembles them is part of the contract.
 */
#include "Fakes.h"

#include "services/analysis/AnalysisManager.h"
#include "services/analysis/FireBaseSDKManager.h"

#include "framework/save/PreferenceStore.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

using namespace services;

namespace {

std::vector<std::string> Keys(const AnalysisParams& params) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : params) keys.push_back(key);
    return keys;
}

struct Analytics : ::testing::Test {
    test::ServicesRun run;
    void SetUp() override {
        setenv("TZ", "UTC", 1);
        // setenv alone may not reach the C library's cached zone; tzset makes it read TZ again.
        tzset();
        // 17:30 UTC on 1 March is already 2 March in UTC+8.
        run.runtime.Device().Set(engine::DateTime(2027, 3, 1, 17, 30, 5));
    }
    // The app is in place before the check is answered, and the frame then lets the component act
    // on the answer. On return the back end has already recorded one event, GameLaunch.
    void StartBackend() {
        run.runtime.World().CreateObject("Firebase").AddComponent<FireBaseSDKManager>();
        run.backend->app = std::make_shared<int>(1);
        run.backend->check.TrySetResult(AnalyticsBackend::DependencyStatus::Available);
        run.Frame();
    }
};

TEST_F(Analytics, CommonFieldsComeFirstAndTheFirstLaunchDateIsKept) {
    run.social->initialized = true;
    AnalysisManager::Instance().Event("Merge", "Level", 3);
    ASSERT_EQ(run.social->events.size(), 1u);
    const AnalysisParams params = run.social->events[0].second;  // a copy: more events follow
    EXPECT_EQ(Keys(params),
              (std::vector<std::string>{"UserID", "RegisterTime", "EventTime", "ABID", "Level"}));
    EXPECT_EQ(params[1].second.Text(), "20270302");
    // Eight hours after 17:30:05 is 01:30:05 on the next day, hence 013005 behind the date.
    EXPECT_EQ(params[2].second.Text(), "20270302-013005");
    EXPECT_EQ(params[3].second.Text(), "0");
    EXPECT_TRUE(params[4].second.IsNumber()) << "values keep their types for the social SDK";
    EXPECT_EQ(params[0].second.Text().size(), 32u);

    run.runtime.Device().Set(engine::DateTime(2027, 6, 1));
    AnalysisManager::Instance().Event("Merge", "Level", 4);
    EXPECT_EQ(run.social->events[1].second[1].second.Text(), "20270302");
    EXPECT_EQ(run.social->events[1].second[0].second, params[0].second) << "one device id";
}

TEST_F(Analytics, OddPairsDropTheLastItemAndRepeatedKeysSendNothing) {
    run.social->initialized = true;
    test::LogCapture log;
    // Three items make one pair and a leftover: A with 1 is sent, B is dropped, and the event
    // still goes out.
    AnalysisManager::Instance().Event("X", "A", 1, "B");
    EXPECT_TRUE(log.Has("Param should be pair!"));
    EXPECT_EQ(Keys(run.social->events.at(0).second).back(), "A");
    // ABID is already among the common fields, so passing it again repeats a key. The throw comes
    // before the social fake hears anything, and its count stays at 1.
    EXPECT_THROW(AnalysisManager::Instance().Event("X", "ABID", 1), std::invalid_argument);
    EXPECT_EQ(run.social->events.size(), 1u);
}

TEST_F(Analytics, EachBackEndHearsOnlyOnceReady) {
    AnalysisManager::Instance().Event("Early");
    EXPECT_TRUE(run.social->events.empty());
    run.social->initialized = true;
    AnalysisManager::Instance().Event("SocialOnly");
    EXPECT_TRUE(run.backend->events.empty());

    StartBackend();
    // A count of one shows that Early and SocialOnly were not queued and replayed once the back
    // end became ready.
    ASSERT_EQ(run.backend->events.size(), 1u);
    EXPECT_EQ(run.backend->events[0].first, "GameLaunch");
    AnalysisManager::Instance().Event("DiamondUsed", "Type", "Charm", "Count", 5);
    // Back end values are text, so the number 5 arrives as "5".
    EXPECT_EQ(run.backend->events.back().second.back(),
              (std::pair<std::string, std::string>{"Count", "5"}));
}

TEST_F(Analytics, ARewardedSuccessAlsoCountsAsAContentView) {
    run.social->initialized = true;
    StartBackend();
    run.social->events.clear();
    run.backend->events.clear();
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {"Show", {"RewardVideo"}},
        {"Success", {"RewardVideo", "fb_mobile_content_view"}},
    };
    for (const auto& [state, social] : cases) {
        run.social->events.clear();
        run.backend->events.clear();
        AnalysisManager::Instance().Event("RewardVideo", "Type", "Gift", "State", state);
        std::vector<std::string> names;
        for (const auto& event : run.social->events) names.push_back(event.first);
        EXPECT_EQ(names, social) << state;
        ASSERT_EQ(run.backend->events.size(), 1u);
        // The back end gets one event for either state; a success shows there as extra fields
        // ending in fb_currency, not as a second event.
        const bool extra = run.backend->events[0].second.back().first == "fb_currency";
        EXPECT_EQ(extra, std::string(state) == "Success") << state;
    }
}

TEST_F(Analytics, UnavailableDependenciesKeepTheBackEndSilentForTheRun) {
    test::LogCapture log;
    run.runtime.World().CreateObject("Firebase").AddComponent<FireBaseSDKManager>();
    run.backend->check.TrySetResult(AnalyticsBackend::DependencyStatus::UnavailableMissing);
    run.Frame();
    AnalysisManager::Instance().Event("Merge");
    EXPECT_TRUE(run.backend->events.empty());
    EXPECT_TRUE(log.Has("Could not resolve all Firebase dependencies: UnavailableMissing"));
}

TEST_F(Analytics, TheSocialSdkCoveringTheGameStopsEngineTime) {
    // Asking for the instance is enough to make the manager hand its callbacks to Init; until then
    // hide is empty.
    AnalysisManager::Instance();
    ASSERT_TRUE(run.social->hide);
    // The argument says whether the game is showing: false sets the time scale to 0, true brings
    // it back to 1.
    run.social->hide(false);
    EXPECT_EQ(run.runtime.Clock().TimeScale(), 0.0f);
    run.social->hide(true);
    EXPECT_EQ(run.runtime.Clock().TimeScale(), 1.0f);
}

}  // namespace
