/*
 * Follows adverts from the game's facade, ADInterface, through the channel and its units to a fake
 * mediation SDK and back. A test plays the SDK's part by sending reports such as Loaded, Shown or
 * Reward; these wait until a frame delivers them on the main thread, so expectations come after
 * run.Frame(). Results are read in three places: the pay callbacks, the events gathered in heard
 * and the lines returned by Analytics. The last tests use channels directly, with settings files
 * of their own.
 */
#include "Fakes.h"

#include "services/ad/ADButton.h"
#include "services/ad/ADFlute.h"
#include "services/ad/ADManager.h"
#include "services/ad/ADNetworks.h"

#include "framework/events/EventManager.h"
#include "vocabulary/Enums.h"
#include "vocabulary/Events.h"

#include <gtest/gtest.h>

#include <fstream>

using namespace services;

namespace {

// The shipped mediation settings: interstitial "placeholder-interstitial-1", rewarded videos
// "placeholder-rewarded-1" and "-2".
constexpr const char* Rewarded1 = "placeholder-rewarded-1";
// Second in the settings, so it is the unit named RewardedVideo_2 and gives way to the first when
// both are ready.
constexpr const char* Rewarded2 = "placeholder-rewarded-2";
constexpr const char* Interstitial1 = "placeholder-interstitial-1";

// Starts the facade on the shipped settings with nothing loaded yet. Tests load the ads they need
// by id.
struct Adverts : ::testing::Test {
    test::ServicesRun run{{test::GameAssets()}};
    ADInterface* ads = nullptr;
    std::vector<std::string> heard;  // analytics "Type/State" and facade events, in order

    void SetUp() override {
        run.social->initialized = true;
        // The listeners are added before the facade exists, so no event from its start can be
        // missed.
        auto& events = framework::EventManager::Instance();
        events.GetDispatcher<ADInterface::Event>().AddListener(
            framework::EventManager::KeyOf(ADInterface::Event::OnRewardClose),
            [this](const engine::Args&) -> std::any {
                heard.push_back("OnRewardClose");
                return {};
            });
        events.GetDispatcher<ADInterface::Event>().AddListener(
            framework::EventManager::KeyOf(ADInterface::Event::OnRewardVideoLoad),
            [this](const engine::Args& args) -> std::any {
                heard.push_back(std::any_cast<bool>(args.at(0)) ? "Loaded" : "LoadFailed");
                return {};
            });
        events.GetDispatcher<vocabulary::GameEvent>().AddListener(
            framework::EventManager::KeyOf(vocabulary::GameEvent::GameMessage),
            [this](const engine::Args& args) -> std::any {
                // Other game messages are left out, so heard can be compared as a whole list.
                if (std::any_cast<vocabulary::MessageType>(args.at(0)) ==
                    vocabulary::MessageType::NoAd) {
                    heard.push_back("toast NoAd");
                }
                return {};
            });
        ads = run.runtime.World().CreateObject("Ads").AddComponent<ADInterface>();
        run.Frame();
    }
    // "RewardVideo Shop Click" for each advert event the social SDK received since the last call.
    std::vector<std::string> Analytics() {
        // Keeps only the name, type and state of each advert event: a RewardVideo event with Type
        // Shop and State Click becomes "RewardVideo Shop Click".
        std::vector<std::string> out;
        for (const auto& [name, params] : run.social->events) {
            if (name != "RewardVideo" && name != "InterstitialVideo") continue;
            std::string line = name;
            for (const auto& [key, value] : params) {
                if (key == "Type" || key == "State") line += " " + value.Text();
            }
            out.push_back(line);
        }
        // Emptied on each call, so a later call returns only what came after this one.
        run.social->events.clear();
        return out;
    }
};

TEST_F(Adverts, EveryUnitRequestsAtStartAndNamesItselfByKindAndNumber) {
    ADChannelBase* channel = ADManager::Instance();
    ASSERT_TRUE(channel && channel->IsInit());
    // An exact count also catches a unit that requests twice at the start.
    EXPECT_EQ(run.mediation->Count("init snackshop-desktop"), 1u);
    EXPECT_EQ(run.mediation->Count(std::string("request r ") + Rewarded1), 1u);
    EXPECT_EQ(run.mediation->Count(std::string("request r ") + Rewarded2), 1u);
    EXPECT_EQ(run.mediation->Count(std::string("request i ") + Interstitial1), 1u);
    // Names count from 1 while the list counts from 0, so index 1 is RewardedVideo_2.
    EXPECT_EQ(channel->RewardedVideo()->Sources()[1]->Name(), "RewardedVideo_2");
    EXPECT_EQ(channel->Interstitial()->Sources()[0]->Name(), "Interstitial_1");
    // The settings give this channel no banner, and the unit is then null rather than an empty
    // one.
    EXPECT_EQ(channel->Banner(), nullptr);
    EXPECT_FALSE(ads->IsRewardedVideoReady());
}

TEST_F(Adverts, RewardedVideoPaysExactlyOnceWhenWatched) {
    run.mediation->Loaded(Rewarded1, true);
    run.Frame();
    ASSERT_TRUE(ads->IsRewardedVideoReady());
    int paid = 0;
    ads->ShowRewardedVideo("Shop", [&] { ++paid; });
    EXPECT_EQ(run.mediation->Count(std::string("show r ") + Rewarded1), 1u);
    run.mediation->Shown(Rewarded1, true);
    run.mediation->Reward(Rewarded1);
    EXPECT_EQ(paid, 0) << "reports wait for the main thread";
    run.Frame();
    EXPECT_EQ(paid, 1);
    // The reward has already paid, so the dismissal must not pay again.
    run.mediation->Dismissed(Rewarded1, true);
    run.Frame();
    EXPECT_EQ(paid, 1);
    EXPECT_EQ(Analytics(),
              (std::vector<std::string>{"RewardVideo Shop Click", "RewardVideo Shop Show",
                                        "RewardVideo Shop Success", "RewardVideo Shop Close"}));
    EXPECT_EQ(heard, (std::vector<std::string>{"Loaded", "OnRewardClose"}));
}

TEST_F(Adverts, RewardedVideoLeftEarlyPaysNothingAndReloadsFiveSecondsLater) {
    run.mediation->Loaded(Rewarded1, true);
    run.Frame();
    int paid = 0;
    ads->ShowRewardedVideo("Spin", [&] { ++paid; });
    run.mediation->Shown(Rewarded1, true);
    // Dismissed without a reward report, which is what tells leaving early from watching. The
    // analytics then hold neither Success nor Close.
    run.mediation->Dismissed(Rewarded1, true);
    run.Frame();
    EXPECT_EQ(paid, 0);
    EXPECT_EQ(Analytics(),
              (std::vector<std::string>{"RewardVideo Spin Click", "RewardVideo Spin Show"}));
    const std::string request = std::string("request r ") + Rewarded1;
    // No second request after 4.5 s, one after 5.5 s: the reload waits 5 s from the close.
    run.Frames(4.5);
    EXPECT_EQ(run.mediation->Count(request), 1u);
    run.Frames(1.0);
    EXPECT_EQ(run.mediation->Count(request), 2u);
}

// With nothing loaded the facade answers by itself: a toast for each call, an UnClick event
// instead of Click, and no callback, not even one reporting failure.
TEST_F(Adverts, NothingReadyShowsTheToastAndNeverAsksTheChannel) {
    int paid = 0;
    ads->ShowRewardedVideo("Gift", [&] { ++paid; });
    ads->ShowInterstitial("Shop", [&] { ++paid; });
    run.Frame();
    EXPECT_EQ(paid, 0);
    EXPECT_EQ(heard, (std::vector<std::string>{"toast NoAd", "toast NoAd"}));
    EXPECT_EQ(Analytics(), (std::vector<std::string>{"RewardVideo Gift UnClick",
                                                     "InterstitialVideo Shop UnClick"}));
    EXPECT_EQ(run.mediation->Count(std::string("show r ") + Rewarded1), 0u);
}

TEST_F(Adverts, InterstitialPaysWhenOnScreenAndShowCarriesTheLatestPurpose) {
    run.mediation->Loaded(Interstitial1, false);
    run.mediation->Loaded(Rewarded1, true);
    run.Frame();
    int paid = 0;
    // No reward is reported in this test, so the null callback is never due.
    ads->ShowRewardedVideo("Video", nullptr);
    ads->ShowInterstitial("Shop", [&] { ++paid; });
    // The purpose is shared by both kinds of advert. ShowInterstitial has replaced "Video" with
    // "Shop" by the time the rewarded video comes on screen, so its Show event says Shop. The
    // interstitial sends Success and Close as soon as it is shown; no dismissal is reported here.
    run.mediation->Shown(Rewarded1, true);
    run.mediation->Shown(Interstitial1, false);
    run.Frame();
    EXPECT_EQ(paid, 1);
    EXPECT_EQ(Analytics(), (std::vector<std::string>{
                               "RewardVideo Video Click", "InterstitialVideo Shop Click",
                               "RewardVideo Shop Show", "InterstitialVideo Shop Show",
                               "InterstitialVideo Shop Success", "InterstitialVideo Shop Close"}));
}

TEST_F(Adverts, EveryLoadFailingKeepsTheGameGoingAndRetriesWithoutEnd) {
    for (int round = 1; round <= 3; ++round) {
        run.mediation->Failed(Rewarded1, true);
        run.mediation->Failed(Rewarded2, true);
        run.Frame();
        EXPECT_FALSE(ads->IsRewardedVideoReady());
        run.Frames(5.25);
        EXPECT_EQ(run.mediation->Count(std::string("request r ") + Rewarded1),
                  static_cast<size_t>(round + 1));
    }
    ads->ShowRewardedVideo("Gift", [] { FAIL() << "nothing may pay"; });
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "LoadFailed"), 6);
    // No frame has run since the show, so the toast is sent before ShowRewardedVideo returns.
    EXPECT_EQ(heard.back(), "toast NoAd");
}

TEST_F(Adverts, ReportsForOtherIdsChangeNothingAndTheLowerUnitShowsFirst) {
    // A report for an id that no unit owns must not make any unit ready.
    run.mediation->Loaded("someone-else", true);
    run.Frame();
    EXPECT_FALSE(ads->IsRewardedVideoReady());
    // The second unit reports first on purpose: the choice goes by the order in the settings, not
    // by which ad loaded earlier.
    run.mediation->Loaded(Rewarded2, true);
    run.mediation->Loaded(Rewarded1, true);
    run.Frame();
    ads->ShowRewardedVideo("Gift", nullptr);
    EXPECT_EQ(run.mediation->Count(std::string("show r ") + Rewarded1), 1u);
    EXPECT_EQ(run.mediation->Count(std::string("show r ") + Rewarded2), 0u);
}

// Every reward report runs the callback, so two reports in one frame pay twice. Paying once
// therefore depends on the SDK reporting once per view.
TEST_F(Adverts, ARepeatedRewardReportPaysAgainAsTheSdkSaid) {
    run.mediation->Loaded(Rewarded1, true);
    run.Frame();
    int paid = 0;
    ads->ShowRewardedVideo("Gift", [&] { ++paid; });
    run.mediation->Reward(Rewarded1);
    run.mediation->Reward(Rewarded1);
    run.Frame();
    EXPECT_EQ(paid, 2);
}

TEST_F(Adverts, ButtonsPayOnlyAfterTheAdvertAndStatesFollowReadiness) {
    engine::SceneObject& root = run.runtime.World().CreateObject("Offer");
    engine::SceneObject& buttonObject = run.runtime.World().CreateObject("AdBtn", &root);
    // Kept inactive until the components have their fields, so that they first become active with
    // the event name and the ready state already set.
    buttonObject.SetActive(false);
    auto* button = buttonObject.AddComponent<engine::Button>();
    auto* ad = buttonObject.AddComponent<ADButton>();
    ad->eventName = "FreeSnack";
    int paid = 0;
    ad->onClick.AddListener([&] { ++paid; });
    engine::SceneObject& shownWhenNone = run.runtime.World().CreateObject("NoVideo", &root);
    shownWhenNone.SetActive(false);
    // With activeOnReady false the object shows while no video is ready, the reverse of a button
    // that needs one.
    shownWhenNone.AddComponent<AdButtonState>()->activeOnReady = false;
    shownWhenNone.SetActive(true);
    buttonObject.SetActive(true);
    run.Frame();
    // Sent when the button came up without a video, under the name set on the component and before
    // any press.
    EXPECT_EQ(Analytics(), std::vector<std::string>{"RewardVideo FreeSnack NoReady"});
    EXPECT_TRUE(shownWhenNone.ActiveSelf());

    // A press with nothing loaded must not pay; the listener on ad->onClick stands for the
    // payment, not for the press.
    button->Press();
    EXPECT_EQ(paid, 0);
    run.mediation->Loaded(Rewarded1, true);
    run.Frame();
    EXPECT_FALSE(shownWhenNone.ActiveSelf()) << "a load result re-evaluates the state";
    button->Press();
    run.mediation->Reward(Rewarded1);
    run.Frame();
    EXPECT_EQ(paid, 1);
}

TEST(AdvertSettings, MissingOrRepeatedKeysLeaveAdvertsOff) {
    // Each case pairs the content of a settings file with a text the log must contain. An empty
    // content means that no file is written. The second case repeats the key Main among the
    // interstitials, and the third leaves the key out.
    const std::pair<std::string, std::string> cases[] = {
        {"", "cfg is null."},
        {R"(<ADSetting AppID="a"><Interstitials Key="Main" IDs="i1"/>)"
         R"(<Interstitials Key="Main" IDs="i2"/><RewardedVideos Key="Main" IDs="r1"/></ADSetting>)",
         "repeated"},
        {R"(<ADSetting AppID="a"><RewardedVideos IDs="r1"/></ADSetting>)", "missing"},
    };
    for (const auto& [asset, line] : cases) {
        const auto root = std::filesystem::temp_directory_path() / "snack-ad-settings";
        // All cases share one folder, so the file of the case before has to go first.
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root / "Setting");
        if (!asset.empty()) {
            std::ofstream(root / "Setting" / "ADFlute.xml") << asset;
        }
        // A new capture for each case keeps a line logged by an earlier one from counting.
        test::LogCapture log;
        test::ServicesRun run{{root}};
        ADFlute flute;
        flute.Init({});
        EXPECT_FALSE(flute.IsInit()) << line;
        EXPECT_FALSE(flute.IsRewardedVideoReady());
        EXPECT_TRUE(log.Has(line)) << line;
        // The repeated key is among the interstitials, yet the well-formed rewarded video r1 is
        // not requested either: one bad entry turns the whole channel off.
        EXPECT_EQ(run.mediation->Count("request r r1"), 0u) << line;
    }
}

}  // namespace

namespace {

// The editor channel is ready straight after Init and needs no frame or SDK report. The caller's
// callback runs first, then the result event, both inside the show call.
TEST(EditorChannel, EveryRequestPaysBeforeTheShowReturns) {
    const auto root = std::filesystem::temp_directory_path() / "snack-editor-ads";
    std::filesystem::create_directories(root / "Setting");
    std::ofstream(root / "Setting" / "ADSetting.xml")
        << R"(<ADSetting><RewardedVideos Key="Main" IDs="r1"/></ADSetting>)";
    test::ServicesRun run{{root}};
    ADEditor editor;
    editor.Init({});
    ASSERT_TRUE(editor.IsRewardedVideoReady());
    std::vector<std::string> order;
    editor.OnRewardedVedioResult += [&](bool) { order.push_back("result"); };
    editor.ShowRewardedVideo([&](bool ok) { order.push_back(ok ? "paid" : "unpaid"); });
    EXPECT_EQ(order, (std::vector<std::string>{"paid", "result"}));

    // The file is removed before the second run opens the same folder, so its channel finds no
    // settings and stays off.
    std::filesystem::remove(root / "Setting" / "ADSetting.xml");
    test::ServicesRun bare{{root}};
    ADEditor none;
    none.Init({});
    EXPECT_FALSE(none.IsInit());
}

}  // namespace
