// The music once the game has started: one tune, the shop's, from the sound player that the
// settings' switch turns up and down.
#include "app/Game.h"
#include "ui/audio/AudioManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

namespace fs = std::filesystem;

TEST(StartUpMusic, OneTunePlaysAndItIsTheShopsOwn) {
    const fs::path folder =
        fs::temp_directory_path() /
        ("snack-music-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    fs::remove_all(folder);
    engine::Log::SetQuiet(true);
    {
        // The inner block ends the game before the log is turned up again and the data folder is
        // removed.
        app::Options options;
        options.dataDir = folder;
        app::Game game(app::Game::Setup{options, true, false});
        ASSERT_TRUE(game.Start()) << game.StartError();
        // Up to 600 frames, ten seconds of game time, for the start-up to finish.
        for (int i = 0; i < 600 && !game.StartedUp(); ++i) {
            game.Run().Device().Advance(1 / 60.0);
            game.Frame(1 / 60.0);
        }
        ASSERT_TRUE(game.StartedUp());

        std::vector<const engine::AudioSource*> tunes;
        game.Run().World().ForEachObject([&](engine::SceneObject& object) {
            auto* source = object.GetComponent<engine::AudioSource>();
            // Looping sources that are playing count as tunes; a sound effect that plays once does
            // not, so it cannot upset the count of one.
            if (source && source->Loop() && source->IsPlaying()) tunes.push_back(source);
        });
        ASSERT_EQ(tunes.size(), 1u);
        ui::AudioManager* audio = ui::AudioManager::Instance();
        ASSERT_NE(audio, nullptr);
        // Compares the source itself, not just its clip: the same tune played by some other source
        // would fail here.
        EXPECT_EQ(tunes.front(), audio->bgm_audio.TryGet());
        EXPECT_EQ(tunes.front()->Clip(), ui::AudioManager::GetBGM(ui::AudioManager::BGM::Normal));
    }
    engine::Log::SetQuiet(false);
    fs::remove_all(folder);
}

}  // namespace
