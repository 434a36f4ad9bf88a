// The two channels the game does not create, each over a scripted fake of its SDK: the shared
// unit contract (pay once, fail and retry, reports in any order) and each network's own ways.
#include "Fakes.h"
#include "NetworkFakes.h"

#include "services/ad/ADNetworks.h"

#include <gtest/gtest.h>

#include <fstream>

using namespace services;

namespace {

// Settings for both networks: rewarded videos r1 and r2, interstitial i1, banner b1.
std::filesystem::path NetworkSettings() {
    // The process id keeps test processes that run side by side from writing over each other's
    // settings.
    const auto root = std::filesystem::temp_directory_path() /
                      ("snack-network-ads-" + std::to_string(::getpid()));
    std::filesystem::create_directories(root / "Setting");
    const char* setting = R"(<ADSetting AppID="app-7">
  <RewardedVideos Key="Main" IDs="r1;r2"/>
  <Interstitials Key="Main" IDs="i1"/>
  <Banners Key="Main" IDs="b1"/>
</ADSetting>)";
    // The unnamed stream closes at the end of its statement, so the file is complete on disk
    // before a channel reads it.
    std::ofstream(root / "Setting" / "ADSetting.xml") << setting;
    std::ofstream(root / "Setting" / "ADFaceBook.xml") << setting;
    return root;
}

// The fake SDK is installed before Init, because Init already requests the first ads from it. The
// channel is declared after the run and so is destroyed before it.
struct MobileAds : ::testing::Test {
    test::ServicesRun run{{NetworkSettings()}};
    std::shared_ptr<test::FakeMobileAds> sdk = std::make_shared<test::FakeMobileAds>();
    test::LogCapture log;
    ADAdMob channel;

    void SetUp() override {
        Backends::Current().SetMobileAds(sdk);
        channel.Init({});
        ASSERT_TRUE(channel.IsInit());
    }
    // Looks up the newest ad on each call. A rewarded id gets a new ad with every reload, so a
    // reference taken before a reload no longer names the current one.
    test::FakeMobileAds::Ad& Ad(const std::string& id) { return *sdk->Latest(id); }
    // Sets the ad's own state as well as sending the report. The channel hears of it only in the
    // next frame.
    void Load(const std::string& id) {
        Ad(id).loaded = true;
        Ad(id).reports.loaded();
    }
};

TEST_F(MobileAds, ARewardPaysOnceWhetherItComesBeforeOrAfterTheClose) {
    EXPECT_EQ(sdk->appId, "app-7");
    ASSERT_EQ(sdk->Made("r1"), 1u);
    EXPECT_EQ(Ad("r1").loads, 1);
    int loaded = 0;
    channel.OnRewardedVideoLoaded += [&](bool ok) { loaded += ok; };
    // The two passes differ only in the order of close and reward. Both reports are sent before a
    // frame runs, so the unit gets them together and has to pay once either way. Successful loads
    // count up from 0 to 1 in the first pass and from 1 to 2 in the second.
    for (bool closedFirst : {false, true}) {
        Load("r1");
        EXPECT_EQ(loaded, closedFirst ? 1 : 0) << "reports wait for the main thread";
        run.Frame();
        EXPECT_EQ(loaded, closedFirst ? 2 : 1);
        ASSERT_TRUE(channel.IsRewardedVideoReady());
        int paid = 0, unpaid = 0;
        channel.ShowRewardedVideo([&](bool ok) { ++(ok ? paid : unpaid); });
        auto& ad = Ad("r1");
        EXPECT_EQ(ad.shows, 1);
        ad.reports.opening();
        if (closedFirst) ad.reports.closed();
        ad.reports.earnedReward();
        if (!closedFirst) ad.reports.closed();
        run.Frame();
        EXPECT_EQ(paid, 1) << closedFirst;
        EXPECT_EQ(unpaid, 0);
        const size_t made = sdk->Made("r1");
        // The reload is due 5 s after the close, and 5.5 s leaves room for frame steps. The second
        // pass then loads this new ad.
        run.Frames(5.5);
        EXPECT_EQ(sdk->Made("r1"), made + 1) << "a closed rewarded video loads a new ad";
    }
    EXPECT_TRUE(log.Has("OnUserEarnedReward"));
}

TEST_F(MobileAds, FailuresRetryEveryFiveSecondsAndAFailedShowPaysNothing) {
    int failures = 0;
    // Listens to the first source alone, so only failures of r1 are counted.
    channel.RewardedVideo()->Sources()[0]->OnLoaded += [&](bool ok) { failures += !ok; };
    // Checks both sides of the 5 s wait: in round 1 there is still one ad after 4.5 s and a second
    // after 5.5 s; by the end of round 3 there are four.
    for (int round = 1; round <= 3; ++round) {
        Ad("r1").reports.failedToLoad("no fill");
        run.Frame();
        run.Frames(4.5);
        EXPECT_EQ(sdk->Made("r1"), static_cast<size_t>(round)) << "no retry before 5 s";
        run.Frames(1.0);
        EXPECT_EQ(sdk->Made("r1"), static_cast<size_t>(round + 1));
    }
    EXPECT_EQ(failures, 3);
    EXPECT_TRUE(log.Has("RewardedVideo_1\tLoad Fail   no fill"));

    // Since r1 has never loaded, the show falls to r2. The result starts as true, so a false
    // proves that the callback ran.
    Load("r2");
    run.Frame();
    bool result = true;
    channel.ShowRewardedVideo([&](bool ok) { result = ok; });
    Ad("r2").reports.failedToShow("expired");
    run.Frame();
    EXPECT_FALSE(result);
    run.Frames(6);
    EXPECT_EQ(sdk->Made("r2"), 1u) << "a failed show does not reload";
}

// Unlike a rewarded video, the interstitial loads the same ad object again: its loads go from 1 to
// 2 to 3 over the two rounds while the number of ads made stays at 1.
TEST_F(MobileAds, TheInterstitialKeepsOneAdAndCompletesOnScreen) {
    auto* first = &Ad("i1");
    int done = 0;
    for (int round = 0; round < 2; ++round) {
        Load("i1");
        run.Frame();
        channel.ShowInterstitial([&](bool ok) { done += ok; });
        Ad("i1").reports.opening();
        run.Frame();
        EXPECT_EQ(done, round + 1) << "an interstitial is done when it comes on screen";
        Ad("i1").reports.closed();
        run.Frames(5.5);
        EXPECT_EQ(Ad("i1").loads, round + 2);
    }
    EXPECT_EQ(sdk->Made("i1"), 1u);
    EXPECT_EQ(&Ad("i1"), first);
}

TEST_F(MobileAds, EachBannerShowReplacesTheLastAndAFailedOneShowsAgain) {
    channel.ShowBanner();
    auto first = sdk->Latest("b1");
    ASSERT_TRUE(first);
    EXPECT_EQ(first->loads, 1);
    channel.ShowBanner();
    EXPECT_TRUE(first->destroyed);
    EXPECT_EQ(sdk->Made("b1"), 2u);
    // The failure belongs to the second banner. The retry 5 s later is a full show, which makes
    // the third one; Close then hides that banner.
    Ad("b1").reports.failedToLoad("offline");
    run.Frame();
    run.Frames(5.5);
    EXPECT_EQ(sdk->Made("b1"), 3u);
    channel.Banner()->Close();
    EXPECT_EQ(Ad("b1").hides, 1);
}

// Same arrangement as the fixture above, for the channel whose SDK reports on the main thread. Its
// callbacks take effect at once, so these tests run frames only to let the retry time pass.
struct Audience : ::testing::Test {
    test::ServicesRun run{{NetworkSettings()}};
    std::shared_ptr<test::FakeAudience> sdk = std::make_shared<test::FakeAudience>();
    test::LogCapture log;
    ADFaceBook channel;

    void SetUp() override {
        Backends::Current().SetAudienceAds(sdk);
        channel.Init({});
        ASSERT_TRUE(channel.IsInit());
    }
    test::FakeAudience::FakeAd& Ad(const std::string& id) { return *sdk->Latest(id); }
};

TEST_F(Audience, EveryLoadMakesANewAdOnAHostThatOutlivesScenes) {
    EXPECT_TRUE(sdk->started);
    auto first = sdk->Latest("r1");
    ASSERT_TRUE(first && first->host);
    EXPECT_EQ(first->host->Name(), "AudienceAdHost");
    first->Loaded();
    ASSERT_TRUE(channel.IsRewardedVideoReady()) << "this SDK reports on the main thread";
    int paid = 0;
    channel.ShowRewardedVideo([&](bool ok) { paid += ok; });
    // The close comes before the completion here. The unit therefore has to keep the pay callback
    // past the close, although the ad itself is disposed of.
    first->callbacks.impression();
    first->callbacks.closed();
    first->callbacks.complete();
    EXPECT_EQ(paid, 1) << "the reward after the close still pays";
    EXPECT_TRUE(first->disposed);
    run.Frames(5.5);
    ASSERT_NE(sdk->Latest("r1"), first);
    EXPECT_EQ(sdk->Latest("r1")->loads, 1);
    EXPECT_EQ(sdk->Latest("r1")->host, first->host) << "one host for the unit";
}

TEST_F(Audience, AFailedLoadDropsItsAdAndTriesAgainFiveSecondsLater) {
    // The failed ad is kept for comparison: after 4.5 s it is still the latest for its id, and
    // after 5.5 s another has taken its place.
    auto failed = sdk->Latest("i1");
    failed->callbacks.failed("no fill");
    EXPECT_TRUE(failed->disposed);
    EXPECT_FALSE(channel.IsInterstitialReady());
    EXPECT_TRUE(log.Has("Interstitial_1\tLoad Fail  no fill"));
    run.Frames(4.5);
    EXPECT_EQ(sdk->Latest("i1"), failed);
    run.Frames(1.0);
    ASSERT_NE(sdk->Latest("i1"), failed);

    Ad("i1").Loaded();
    int done = 0;
    channel.ShowInterstitial([&](bool ok) { done += ok; });
    EXPECT_EQ(Ad("i1").shows, 1);
    Ad("i1").callbacks.impression();
    EXPECT_EQ(done, 1) << "an interstitial is done when it comes on screen";
}

TEST_F(Audience, ABannerShowsWhenLoadedAndAFailedOneShowsAgain) {
    bool loaded = false;
    // The callback given to Load stays with the unit and hears later results too: true from the
    // first banner, then false from the second one's failure.
    channel.Banner()->Load([&](bool ok) { loaded = ok; });
    channel.ShowBanner();
    auto banner = sdk->Latest("b1");
    banner->Loaded();
    EXPECT_TRUE(loaded);
    EXPECT_EQ(banner->shows, 1);
    channel.ShowBanner();
    EXPECT_TRUE(banner->disposed);
    Ad("b1").callbacks.failed("offline");
    EXPECT_FALSE(loaded);
    run.Frames(5.5);
    // Two shows and one retry make three; Load by itself made no banner.
    EXPECT_EQ(sdk->made.count("b1"), 3u);
}

// The Setting folder exists but holds no file. Init then logs the reason, stays uninitialised and
// requests nothing from the SDK.
TEST(AudienceSettings, WithoutItsSettingsTheChannelStaysOff) {
    const auto root = std::filesystem::temp_directory_path() / "snack-no-network-ads";
    std::filesystem::create_directories(root / "Setting");
    test::ServicesRun run{{root}};
    auto sdk = std::make_shared<test::FakeAudience>();
    Backends::Current().SetAudienceAds(sdk);
    test::LogCapture log;
    ADFaceBook channel;
    channel.Init({});
    EXPECT_FALSE(channel.IsInit());
    EXPECT_TRUE(log.Has("ADSetting is null"));
    EXPECT_TRUE(sdk->made.empty());
}

}  // namespace
