#include "Fakes.h"

#include "services/ad/ADManager.h"
#include "services/desktop/AdvertCard.h"
#include "services/desktop/DesktopMediationSdk.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

#include <gtest/gtest.h>

#include <thread>

using namespace services;

namespace {

constexpr const char* Rewarded1 = "placeholder-rewarded-1";
constexpr const char* Rewarded2 = "placeholder-rewarded-2";

// Reports from other threads, interleaved and out of order, change the units only on the main
// thread and in the order they were posted.
TEST(AdvertThreads, ReportsFromManyThreadsReachTheMainThreadIntact) {
    test::ServicesRun run{{test::GameAssets()}};
    ADInterface* ads = run.runtime.World().CreateObject("Ads").AddComponent<ADInterface>();
    int paid = 0;
    for (int round = 0; round < 20; ++round) {
        std::vector<std::thread> sdk;
        sdk.emplace_back([&] { run.mediation->Loaded(Rewarded2, true); });
        sdk.emplace_back([&] { run.mediation->Failed(Rewarded1, true); });
        sdk.emplace_back([&] { run.mediation->Loaded("not-ours", true); });
        for (auto& thread : sdk) thread.join();
        run.Frame();
        ASSERT_TRUE(ads->IsRewardedVideoReady());
        ads->ShowRewardedVideo("Gift", [&] { ++paid; });
        std::thread reward([&] {
            // Dismissal before the reward, as some networks report it: the reward still pays.
            run.mediation->Dismissed(Rewarded2, true);
            run.mediation->Reward(Rewarded2);
        });
        reward.join();
        run.Frame();
        run.Frames(5.25);
    }
    EXPECT_EQ(paid, 20);
}

// The desktop's answer end to end, as the game runs: a request answered on the worker, a visible
// card that takes the pointer, a reward only for a card that was watched to the end.
struct Card : ::testing::Test {
    test::ServicesRun run{{test::GameAssets()}, false};
    std::shared_ptr<DesktopMediationSdk> desktop = std::make_shared<DesktopMediationSdk>(false);
    ADInterface* ads = nullptr;

    void SetUp() override {
        ASSERT_TRUE(run.runtime.Texts().Load(run.runtime.Resources()));
        desktop->Adverts().SetLoadDelay(std::chrono::milliseconds(1));
        Backends::Current().SetMediation(desktop);
        ads = run.runtime.World().CreateObject("Ads").AddComponent<ADInterface>();
        WaitFor([&] { return ads->IsRewardedVideoReady(); });
    }
    template <class F>
    void WaitFor(F done) {
        for (int i = 0; i < 400 && !done(); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            run.Frame(0.01);
        }
        ASSERT_TRUE(done());
    }
    AdvertCard* Shown() {
        AdvertCard* card = nullptr;
        run.runtime.World().ForEachObject([&](engine::SceneObject& o) {
            if (auto* c = o.GetComponent<AdvertCard>(); c && o.ActiveInHierarchy()) card = c;
        });
        return card;
    }
};

TEST_F(Card, WatchedToTheEndPaysOnceAndTheCardCoversEverything) {
    int paid = 0;
    ads->ShowRewardedVideo("Gift", [&] { ++paid; });
    AdvertCard* card = Shown();
    ASSERT_NE(card, nullptr);
    auto* canvas = card->GetComponent<engine::Canvas>();
    EXPECT_GE(canvas->SortingOrder(), 30000);
    auto* shade = card->Object().Transform().Find("Shade")->Object().GetComponent<engine::Image>();
    EXPECT_TRUE(shade->RaycastTarget()) << "the card takes the pointer";
    EXPECT_NE(card->note->GetText().find("Watch to the end"), std::string::npos);
    run.Frames(1.0);
    EXPECT_EQ(card->countdown->GetText(), "Reward in 4 s");
    run.Frames(4.5);
    WaitFor([&] { return paid == 1; });
    EXPECT_EQ(Shown(), nullptr);
    run.Frames(1);
    EXPECT_EQ(paid, 1);
}

TEST_F(Card, ClosedEarlyPaysNothing) {
    int paid = 0;
    ads->ShowRewardedVideo("Gift", [&] { ++paid; });
    run.Frame(1.0);
    AdvertCard* card = Shown();
    ASSERT_NE(card, nullptr);
    card->closeButton->Press();
    run.Frames(0.5);
    WaitFor([&] { return Shown() == nullptr; });
    for (int i = 0; i < 20; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        run.Frame(0.01);
    }
    EXPECT_EQ(paid, 0);
}

// A run that must repeat exactly (tests, the playtest) keeps the desktop adverts on its own
// frames: the load delay and every report pass in game time on the main thread, so the same
// frames give the same advert whatever the machine's load.
TEST(AdvertFrames, ARepeatableRunLoadsAndPaysOnItsOwnFrames) {
    test::ServicesRun run{{test::GameAssets()}};
    ASSERT_TRUE(run.runtime.Texts().Load(run.runtime.Resources()));
    Backends::Current().SetMediation(nullptr);  // the desktop's own network
    ADInterface* ads = run.runtime.World().CreateObject("Ads").AddComponent<ADInterface>();
    run.Frame(0.05);
    EXPECT_FALSE(ads->IsRewardedVideoReady()) << "it waits its load delay of game time";
    for (int i = 0; i < 20 && !ads->IsRewardedVideoReady(); ++i) run.Frame(0.05);
    ASSERT_TRUE(ads->IsRewardedVideoReady());

    int paid = 0;
    ads->ShowRewardedVideo("Gift", [&] { ++paid; });
    const int cardFrames = static_cast<int>(DesktopAdverts::RewardedSeconds / 0.05f);
    for (int i = 0; i < cardFrames - 2; ++i) run.Frame(0.05);
    EXPECT_EQ(paid, 0) << "not before the card has run its time";
    for (int i = 0; i < 8 && paid == 0; ++i) run.Frame(0.05);
    EXPECT_EQ(paid, 1);
}

TEST(AdvertNoAds, EveryRequestFailsAndTheGameGoesOn) {
    test::ServicesRun run{{test::GameAssets()}};
    auto desktop = std::make_shared<DesktopMediationSdk>(true);
    desktop->Adverts().SetLoadDelay(std::chrono::milliseconds(1));
    Backends::Current().SetMediation(desktop);
    ADInterface* ads = run.runtime.World().CreateObject("Ads").AddComponent<ADInterface>();
    for (int i = 0; i < 50; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        run.Frame(0.01);
    }
    EXPECT_FALSE(ads->IsRewardedVideoReady());
    EXPECT_FALSE(ads->IsInterstitialReady());
}

}  // namespace
