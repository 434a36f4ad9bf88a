// Downloads against a server of the test's own on the loopback address.
#include "Harness.h"
#include "LoopbackServer.h"

#include "framework/asset/Asset.h"
#include "framework/core/TimeManager.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

using namespace framework;
namespace fs = std::filesystem;

namespace {

struct Downloads : ::testing::Test {
    test::Run run;
    test::LoopbackServer server{{{"/hello.txt", "hello"}, {"/now", "2027-01-04T09:00:00"}}};
    // The process id keeps the folders of test processes running at the same time apart.
    fs::path folder = fs::temp_directory_path() / ("snack-asset-" + std::to_string(::getpid()));
    // Removing a folder that was never made is no error, so tests that write nothing can share
    // this step.
    void TearDown() override { fs::remove_all(folder); }
    // Steps the world frame by frame until the routine ends. The limit of 600 frames keeps a
    // routine that never finishes from hanging the test; the expectations after the call then
    // decide the result.
    void Run(engine::Routine routine) {
        auto handle = run.runtime.World().Routines().Start(std::move(routine), nullptr);
        for (int i = 0; i < 600 && run.runtime.World().Routines().IsRunning(handle); ++i)
            run.Frame();
    }
};

}  // namespace

TEST_F(Downloads, AddressesAnswerTheirContentAndEveryFailureAnswersNothing) {
    test::LogCapture log;
    Asset web(server.Url("/hello.txt"));
    EXPECT_EQ(web.GetUrl(), web.path());
    EXPECT_EQ(web.LoadText(), "hello");
    EXPECT_EQ(web.LoadBytes(), (std::vector<uint8_t>{'h', 'e', 'l', 'l', 'o'}));
    EXPECT_FALSE(Asset(server.Url("/gone.txt")).LoadText()) << "an error status";
    // The download itself succeeds here, as the lines above show; it is the decoding that yields
    // nothing.
    EXPECT_FALSE(Asset(server.Url("/hello.txt")).LoadTexture()) << "not a picture";

    auto started = std::chrono::steady_clock::now();
    EXPECT_FALSE(Asset::SendWwW(server.Url("/silent"), std::chrono::milliseconds(300)));
    // The request may wait 300 ms. The bound of 3 s is kept far looser so that a slow machine does
    // not fail the test, while a call that ignores its timeout still does.
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(3))
        << "a server that never answers is given up on";
}

TEST_F(Downloads, LocalFilesAreWrittenReadAsPicturesAndDeleted) {
    test::LogCapture log;
    Asset text = Asset::CreateForLocalFile((folder / "deep" / "note.txt").string());
    EXPECT_EQ(text.GetUrl(), "file://" + text.path());
    EXPECT_EQ(text.ext(), ".txt");
    EXPECT_EQ(text.name(), "note");
    EXPECT_EQ(text.nameWithExt(), "note.txt");
    ASSERT_TRUE(text.WriteAllText("first")) << "the folder is made";
    // A second write replaces the content: the text read back is "second", not "firstsecond".
    ASSERT_TRUE(text.WriteAllText("second"));
    EXPECT_EQ(text.LoadText(), "second");
    text.DeleteFile();
    EXPECT_FALSE(text.LoadText());

    engine::Texture picture(3, 2);
    // One pure red pixel is enough to show, after the round trip through the PNG file, that the
    // corner and the channel order are kept.
    picture.SetPixel(0, 0, engine::Color{1, 0, 0, 1});
    const fs::path png = folder / "deep" / "red.png";
    ASSERT_TRUE(picture.SavePng(png));
    auto sprite = Asset::CreateForLocalFile(png.string()).LoadSprite();
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->size, glm::vec2(3, 2));
    EXPECT_EQ(sprite->pivot, glm::vec2(0.5f));
    EXPECT_EQ(sprite->texture->GetPixel(0, 0).r, 1.0f);
    EXPECT_EQ(sprite->texture->Filter(), engine::TextureFilter::Nearest);
    // Nothing was written under this name, so the load has to answer empty instead of throwing.
    EXPECT_FALSE(Asset::CreateForLocalFile((folder / "art.ase").string()).LoadSprite());
}

TEST_F(Downloads, TheInternetTimeIsKeptOnlyWhenItArrives) {
    test::LogCapture log;
    auto& clock = TimeManager::Instance();
    // The failing address has to come first. The flag turns true once a time has arrived, and
    // after that the test could no longer show that a failure leaves it unset.
    clock.timeURL = server.Url("/gone");
    Run(clock.GetInternetTime());
    EXPECT_FALSE(clock.HaveSyncTime);
    EXPECT_TRUE(log.Has("404"));

    clock.timeURL = server.Url("/now");
    Run(clock.GetInternetTime());
    ASSERT_TRUE(clock.HaveSyncTime);
    // The served text carries no time zone, and its hour is taken as it stands: 09:00 stays 9.
    EXPECT_EQ(clock.LastSyncTime, engine::DateTime(2027, 1, 4, 9));
    EXPECT_FALSE(clock.IsSyncing());
}
