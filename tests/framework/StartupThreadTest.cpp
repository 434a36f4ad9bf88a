/*
 * Starts and quits the whole game several times in one process, against a preference store that
 * outlives each run. Modules and game hooks append to the shared list steps, so a test can compare
 * the order of start-up as text. Each Game registers its types, sets the store and the hooks, and
 * creates the GameManager last; StartUp then runs frames until the music step. The list must be
 * cleared before another Game is built, because a leftover "music" would count as started.
 */
#include "Harness.h"

#include "app/GameManager.h"
#include "framework/model/ModuleManager.h"
#include "framework/property/Property.h"
#include "framework/save/PreferenceStore.h"
#include "framework/save/SerializeManager.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace framework;

namespace {

std::vector<std::string> steps;

class Wallet : public Module {
public:
    Property<int> coins;
    void Init() override {
        Module::Init();
        // Only a new game receives the 10 coins. Without the check Init would overwrite a loaded
        // amount, such as the 77 of the restart test.
        if (!isLoadData) coins = 10;
    }
    void Ready() { steps.push_back(fmt::format("ready {}", coins.Value())); }
    static void Describe(engine::Type<Wallet>& type) {
        type.Base<Module>();
        type.Serialize("coins", &Wallet::coins);
        type.Listen(std::string("OnGameInitFinshed"), &Wallet::Ready);
    }
};

// A module that fails on demand. The flag is itself saved, so a save written with it set throws
// when loaded, while a new game begins with false and starts normally.
class Broken : public Module {
public:
    bool fail = false;
    void Init() override {
        Module::Init();
        if (fail) throw std::runtime_error("cannot start");
    }
    void Ready() { steps.push_back("broken hears"); }
    static void Describe(engine::Type<Broken>& type) {
        type.Base<Module>();
        type.Serialize("fail", &Broken::fail);
        type.Listen(std::string("OnGameInitFinshed"), &Broken::Ready);
    }
};

// One run of the game against a store that outlives it.
struct Game {
    test::Run run;
    Game(std::shared_ptr<PreferenceStore> store) {
        run.Types().Add<Wallet>("Wallet");
        run.Types().Add<Broken>("Broken");
        app::RegisterTypes(run.Types());
        PreferenceStore::SetCurrent(std::move(store));
        auto& hooks = app::GameHooks::Current();
        hooks.startLoading = [] { steps.push_back("loading"); };
        hooks.setProgress = [](float p) { steps.push_back(fmt::format("progress {}", p)); };
        hooks.stopLoading = [] { steps.push_back("stop"); };
        hooks.playBgm = [] { steps.push_back("music"); };
        hooks.newGameStarted = [] { steps.push_back("new game"); };
        hooks.stateQuit = [] { steps.push_back("state quit"); };
        // Comes after the types, the store and the hooks, which the manager relies on once frames
        // run.
        run.runtime.World().CreateObject("Start").AddComponent<app::GameManager>();
    }
    void StartUp() {
        // Loading takes an unknown number of frames; the limit of 600 turns a start-up that hangs
        // into a failed test.
        for (int i = 0; i < 600 && !Started(); ++i) run.Frame();
        ASSERT_TRUE(Started()) << "start-up never left the loading screen";
    }
    // Looks at the last step only, so a step recorded after the music would make this false again.
    bool Started() const { return !steps.empty() && steps.back() == "music"; }
    std::shared_ptr<Wallet> Coins() { return ModuleManager::Instance().GetModule<Wallet>(); }
};

struct Startup : ::testing::Test {
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("snack-start-" + std::to_string(::getpid()));
    // Held by the fixture and shared with each Game, so the stored text survives the end of a run.
    // Copies of unusable saves go to the folder.
    std::shared_ptr<MemoryPreferenceStore> store = std::make_shared<MemoryPreferenceStore>(folder);
    void SetUp() override {
        steps.clear();
        std::filesystem::remove_all(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }
    size_t Copies() const {
        // The folder may not exist before the first copy is kept, and a directory_iterator on a
        // missing folder throws.
        if (!std::filesystem::exists(folder)) return 0;
        return static_cast<size_t>(std::distance(std::filesystem::directory_iterator(folder),
                                                 std::filesystem::directory_iterator()));
    }
};

}  // namespace

TEST_F(Startup, AGameQuitAndStartedAgainInOneProcessFindsItsState) {
    test::LogCapture log;
    {
        Game game(store);
        game.StartUp();
        EXPECT_EQ(steps, (std::vector<std::string>{"loading", "progress 0.3", "new game",
                                                   "ready 10", "broken hears", "progress 0.9",
                                                   "progress 1", "stop", "music"}));
        EXPECT_TRUE(app::GameManager::Instance()->isInitialized());
        game.Coins()->coins = 77;
        // Quitting writes the save: the key is in the store afterwards, and the next run finds the
        // 77 coins.
        game.run.runtime.Quit();
    }
    EXPECT_TRUE(store->HasKey("GameData"));
    steps.clear();
    {
        Game again(store);
        again.StartUp();
        EXPECT_EQ(again.Coins()->coins.Value(), 77);
        EXPECT_TRUE(again.Coins()->isLoadData);
        EXPECT_EQ(std::count(steps.begin(), steps.end(), "new game"), 0);
        EXPECT_TRUE(log.Has("读取存档用时："));
    }
}

TEST_F(Startup, AutosavesEveryFiveSecondsOfFrameTimeOnceStarted) {
    Game game(store);
    game.StartUp();
    game.Coins()->coins = 5;
    // 14 frames of a third of a second make about 4.67 s, just short of five; three more make
    // about 5.67 s. The test stays clear of frame 15, where rounding in the sum could decide.
    for (int i = 0; i < 14; ++i) game.run.Frame(1.0 / 3);
    EXPECT_FALSE(store->HasKey("GameData"));
    for (int i = 0; i < 3; ++i) game.run.Frame(1.0 / 3);
    EXPECT_TRUE(store->HasKey("GameData"));
}

TEST_F(Startup, AnUnusableSaveStartsANewGameWithTheTextKeptAndNothingOfItListening) {
    // A save whose module fails to initialise: nothing of it stays, and a new game starts.
    {
        Game game(store);
        game.StartUp();
        // Set after the start, so this run is unharmed and only the save written by Quit carries
        // the failure.
        ModuleManager::Instance().GetModule<Broken>()->fail = true;
        game.run.runtime.Quit();
    }
    // One text for each stage of failure: a readable save whose module throws in Init, text that
    // is not Base64, and Base64 of three bytes that are no save.
    const std::string texts[] = {store->GetString("GameData", ""), "%%%", ToBase64(Bytes{9, 9, 9})};
    for (const auto& text : texts) {
        steps.clear();
        store->SetString("GameData", text);
        // The copies of earlier rounds stay in the folder, so each round checks for one more than
        // before.
        size_t before = Copies();
        test::LogCapture log;
        Game game(store);
        game.StartUp();
        EXPECT_EQ(Copies(), before + 1) << text.substr(0, 16);
        EXPECT_EQ(std::count(steps.begin(), steps.end(), "new game"), 1);
        // Both the refused save and the new game can create a Broken module; a count of 2 would
        // mean that the discarded one is still subscribed.
        EXPECT_EQ(std::count(steps.begin(), steps.end(), "broken hears"), 1)
            << "only the new game's modules listen";
        EXPECT_EQ(game.Coins()->coins.Value(), 10);
    }
}
