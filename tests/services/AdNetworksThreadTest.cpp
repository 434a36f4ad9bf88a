// Mobile-ads reports come on the SDK's threads; the units change only on the main thread.
#include "Fakes.h"
#include "NetworkFakes.h"

#include "services/ad/ADNetworks.h"

#include <gtest/gtest.h>

#include <fstream>
#include <thread>

using namespace services;

// Each of the twenty rounds fails r1 and loads r2 from two threads at once, then pays for r2 from
// a third.
TEST(MobileAdsThreads, ReportsFromManyThreadsReachTheMainThreadInOrder) {
    const auto root = std::filesystem::temp_directory_path() /
                      ("snack-network-threads-" + std::to_string(::getpid()));
    std::filesystem::create_directories(root / "Setting");
    std::ofstream(root / "Setting" / "ADSetting.xml")
        << R"(<ADSetting AppID="a"><RewardedVideos Key="Main" IDs="r1;r2"/></ADSetting>)";
    test::ServicesRun run{{root}};
    auto sdk = std::make_shared<test::FakeMobileAds>();
    Backends::Current().SetMobileAds(sdk);
    test::LogCapture quiet;
    ADAdMob channel;
    channel.Init({});
    ASSERT_TRUE(channel.IsInit());

    int paid = 0;
    for (int round = 0; round < 20; ++round) {
        // Fetched anew each round, since the failure of r1 and the close of r2 both lead to a new
        // ad.
        auto r1 = sdk->Latest("r1");
        auto r2 = sdk->Latest("r2");
        r2->loaded = true;
        {
            // Both threads join at the end of this block, so their reports are posted, in
            // whichever order, before the frame that delivers them.
            std::jthread a([&] { r1->reports.failedToLoad("no fill"); });
            std::jthread b([&] { r2->reports.loaded(); });
        }
        run.Frame();
        ASSERT_TRUE(channel.IsRewardedVideoReady()) << round;
        channel.ShowRewardedVideo([&](bool ok) { paid += ok; });
        {
            // Closed before the reward, as some networks report it: the reward still pays.
            std::jthread sdkThread([&] {
                r2->reports.closed();
                r2->reports.earnedReward();
            });
        }
        run.Frame();
        // Passes the 5 s wait, so that the next round finds fresh ads for both ids.
        run.Frames(5.25);
    }
    EXPECT_EQ(paid, 20);
}
