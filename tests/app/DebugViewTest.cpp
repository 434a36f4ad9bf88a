// The debug window of --debug runs, played on the shipped scenes and tables with no window: its
// actions, its screenshots and its restart.
#include "app/DebugView.h"
#include "app/Game.h"
#include "app/GameManager.h"
#include "framework/core/GameSetting.h"
#include "framework/events/EventManager.h"
#include "framework/model/ModuleManager.h"
#include "framework/save/PreferenceStore.h"
#include "framework/save/SerializeManager.h"
#include "kit/debug/Debugger.h"
#include "kit/debug/LogViewer.h"
#include "linkgame/LinkGameManager.h"
#include "shop/components/ShopComponent.h"
#include "shop/guide/GuideModel.h"
#include "shop/model/GameModel.h"
#include "shop/model/StateModel.h"
#include "vocabulary/Events.h"

#include "engine/core/Log.h"
#include "engine/gui/GuiLayer.h"
#include "engine/render/Renderer.h"

#include <SDL.h>

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <tuple>

namespace {

namespace fs = std::filesystem;
using app::DebugView;
using Action = DebugView::ValueType;

// Runs a whole game against a temporary data folder named after the seed and the test, so tests do
// not see one another's save. The log listener collects messages from before the game is built
// until after it is torn down.
struct DebugGame : ::testing::Test {
    fs::path folder =
        fs::temp_directory_path() /
        ("snack-debug-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
         ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Both SDL pointers stay null unless Start is asked for drawing; the destructor frees them by
    // hand.
    SDL_Surface* surface = nullptr;
    SDL_Renderer* device = nullptr;
    std::unique_ptr<engine::Renderer> renderer;
    std::unique_ptr<app::Game> game;
    // Holds the Error entries alone, while lines holds the messages of all levels.
    std::vector<std::string> errors;
    std::vector<std::string> lines;
    int listener = 0;

    DebugGame() {
        // The seed can be the same in two runs, so a run that broke off may have left this folder
        // with a save in it.
        fs::remove_all(folder);
        engine::Log::SetQuiet(true);
        listener = engine::Log::AddListener([this](const engine::LogEntry& entry) {
            lines.push_back(entry.message);
            if (entry.level == engine::LogLevel::Error) errors.push_back(entry.message);
        });
    }
    ~DebugGame() override {
        // The order matters: the game was handed the renderer, the renderer draws through the
        // device, and the device draws into the surface, so each goes before what it uses. The
        // listener captures this fixture and stays until the game has logged its last message.
        game.reset();
        renderer.reset();
        if (device) SDL_DestroyRenderer(device);
        if (surface) SDL_FreeSurface(surface);
        engine::Log::RemoveListener(listener);
        engine::Log::SetQuiet(false);
        fs::remove_all(folder);
    }

    // With a picture to draw into, for the screenshots.
    void Start(bool debug, bool drawing = false) {
        app::Options options;
        options.dataDir = folder;
        options.debug = debug;
        game = std::make_unique<app::Game>(app::Game::Setup{options, true, false});
        if (drawing) {
            // The software renderer draws into plain memory, so no window is needed. The size is
            // the one given to ConnectHost and to the debug GUI in Frames.
            surface = SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_RGBA32);
            device = SDL_CreateSoftwareRenderer(surface);
            ASSERT_NE(device, nullptr) << SDL_GetError();
            renderer = std::make_unique<engine::Renderer>(device);
            game->ConnectHost(*renderer, 540, 960, [] {});
        }
        ASSERT_TRUE(game->Start()) << game->StartError();
        WaitForStartUp();
    }
    void WaitForStartUp() {
        // Gives the start-up at most 600 frames, ten seconds at 60 a second, and stops at the
        // first frame that finds it done.
        for (int i = 0; i < 600 && !game->StartedUp(); ++i) Frames(1);
        ASSERT_TRUE(game->StartedUp());
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            // The device's clock and the game move by the same sixtieth of a second, so Frames(60)
            // is one second. The debug GUI runs last and sees the state the frame has just left.
            game->Run().Device().Advance(1 / 60.0);
            game->Frame(1 / 60.0);
            game->RunDebugGui({540, 960});
        }
    }
    static std::shared_ptr<shop::StateModel> State() {
        return framework::ModuleManager::Instance().GetModule<shop::StateModel>();
    }
    // Counts the objects that carry a GameManager. After a restart, 2 would mean that the old
    // scene is still there beside the new one.
    static int StartUps(engine::Runtime& run) {
        int count = 0;
        run.World().ForEachObject([&](engine::SceneObject& object) {
            if (object.GetComponent<app::GameManager>()) ++count;
        });
        return count;
    }
    // Who listens to a few of the events that every part of the shop hears.
    static size_t Listeners() {
        // Adds up one event from each of three dispatchers. The sum means little by itself;
        // compared before and after a restart, it grows if old listeners were left behind.
        auto& events = framework::EventManager::Instance();
        return events.GetDispatcher(nullptr).ListenerCount(
                   framework::EventManager::KeyOf(vocabulary::NamedEvent::OnGameInitFinshed)) +
               events.GetDispatcher<vocabulary::GameStateEvent>().ListenerCount(
                   framework::EventManager::KeyOf(vocabulary::GameStateEvent::OnEarnMoney)) +
               events.GetDispatcher<vocabulary::GameEvent>().ListenerCount(
                   framework::EventManager::KeyOf(vocabulary::GameEvent::OnAddCustomer));
    }
    std::string SavedText() const {
        std::ifstream in(folder / "preferences.xml");
        std::stringstream text;
        text << in.rdbuf();
        const std::string all = text.str();
        // Keeps the text from the GameData entry to the end of the file, so a change to a
        // preference written before it does not count. Without the file or the entry the result is
        // empty.
        const size_t at = all.find("name=\"GameData\"");
        return at == std::string::npos ? std::string() : all.substr(at);
    }
};

}  // namespace

TEST_F(DebugGame, OnlyTheDebugOptionBringsTheTools) {
    for (bool debug : {false, true}) {
        Start(debug);
        engine::Runtime& run = game->Run();
        int debuggers = 0;
        run.World().ForEachObject([&](engine::SceneObject& object) {
            // Counts objects, not components: one object that carries both the debugger and the
            // log viewer adds one, which is why a debug run expects exactly 1.
            if (object.GetComponent<kit::Debugger>() || object.GetComponent<kit::LogViewer>())
                ++debuggers;
        });
        EXPECT_EQ(engine::GuiLayer::Current() != nullptr, debug);
        EXPECT_EQ(DebugView::Instance() != nullptr, debug);
        EXPECT_EQ(debuggers, debug ? 1 : 0);
        EXPECT_EQ(framework::GameSetting::isDebug(), debug) << "the link game's developer keys";
        if (debug) {
            const engine::GuiLayer& gui = *engine::GuiLayer::Current();
            EXPECT_NE(gui.FindItem("fps"), nullptr) << "the collapsed debugger";
            EXPECT_NE(gui.FindItem("open-log"), nullptr) << "the log viewer's button";
            EXPECT_GT(gui.VertexCount(), 0);
        }
        // Start assigns from make_unique, which builds the new game before the old one is dropped.
        // Ending the game here keeps the two from being alive together.
        game.reset();
    }
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(DebugGame, ActionsChangeTheGameOnlyWithATextThatServesThem) {
    Start(true);
    DebugView& view = *DebugView::Instance();
    ASSERT_NE(linkgame::LinkGameManager::Ins(), nullptr) << "the shop scene's link game";
    struct Case {
        Action action;
        const char* text;
        bool done;
    };
    // The cases run in this order on one game, so a refused text is checked against what earlier
    // cases set: "5x" has to leave the 500 diamonds alone, and "-1" and "inf" the time scale.
    // "nan" and "inf" are texts that the standard number parsers accept, yet they are refused
    // here.
    const Case cases[] = {
        {Action::Diamond, "500", true},   {Action::Diamond, "5x", false},
        {Action::Money, "500", true},     {Action::Money, "nan", false},
        {Action::TimeScale, "-1", false}, {Action::TimeScale, "inf", false},
        {Action::TimeScale, "2.5", true}, {Action::Level, "9999", false},
        {Action::Level, "3", true},       {Action::Snack, "0", false},
        {Action::Snack, "3", true},       {Action::LinkGame, "", true},
    };
    auto state = State();
    // Money is added to what the player has, unlike diamonds, so the amount before the cases is
    // needed for the check at the end.
    const engine::BigInt money = state->CurrentMoney.Value();
    auto seen = [&] {
        return std::make_tuple(state->Diamond.Value(), state->CurrentMoney.Value(),
                               game->Run().Clock().TimeScale(), state->Level.Value());
    };
    for (const Case& c : cases) {
        const auto before = seen();
        EXPECT_EQ(view.Run(c.action, c.text), c.done) << c.text;
        if (!c.done) {
            EXPECT_EQ(seen(), before) << "a refused text changes nothing: " << c.text;
        }
    }
    // Two seconds of frames give the queued snack time to reach the table and the link game time
    // to open.
    Frames(120);
    EXPECT_EQ(state->Diamond.Value(), 500) << "set, not added";
    EXPECT_EQ(game->Run().Clock().TimeScale(), 2.5f) << "the engine's scale";
    EXPECT_EQ(state->Level.Value(), 3);
    EXPECT_EQ(linkgame::LinkGameManager::Ins()->linkGameState,
              linkgame::LinkGameManager::State::Opening);
    // At least 500 more, not exactly, since the shop may earn during those frames.
    EXPECT_GE(state->CurrentMoney.Value(), money + engine::BigInt(500)) << "added";
    auto shop = shop::CurrentShop()->GetComponent<shop::ShopComponent>();
    int snacks = 0;
    for (const auto& element : shop->GetTableElements()) snacks += element->Level() == 3;
    EXPECT_EQ(snacks, 1) << "the queued snack arrived on the table";
}

TEST_F(DebugGame, ScreenshotsArePlainFileNamesInTheDataFolder) {
    Start(true, true);
    DebugView& view = *DebugView::Instance();
    const std::pair<const char*, bool> names[] = {
        {"shot1", true},           {"", false},    {"..", false},
        {"../outside", false},     {"a/b", false}, {"a\\b", false},
        {"/tmp/snack-shot", false}};
    for (auto [name, saved] : names) {
        // The name goes into the input field as well as into Run, so both hold the same text
        // whichever is read.
        view.inputField->SetText(name);
        EXPECT_EQ(view.Run(Action::Screenshot, name), saved) << name;
    }
    EXPECT_TRUE(fs::is_regular_file(folder / "ScreenShots" / "shot1.png"));
    EXPECT_TRUE(view.panel->Transform().Parent()->Object().ActiveSelf())
        << "the debug window, left out of the picture, is back";
    // One entry in all: a picture saved for "a/b" would have shown up here as a second entry, a
    // subfolder.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder / "ScreenShots"), {}), 1);
    // Where two of the refused names would lead: "../outside" climbs from ScreenShots to the data
    // folder, and joining an absolute path such as "/tmp/snack-shot" to a folder drops the folder.
    EXPECT_FALSE(fs::exists(folder / "outside.png"));
    EXPECT_FALSE(fs::exists("/tmp/snack-shot.png"));
}

TEST_F(DebugGame, StartingAgainComesUpCleanWithTheChosenSwitches) {
    Start(true);
    framework::ModuleManager::Instance().GetModule<shop::GuideModel>()->FinshGuide(
        vocabulary::GuideStep::StartGuide);
    // A number that a new game, which starts with 20, cannot show by chance. It tells the saved
    // game from a fresh one in both restarts below.
    State()->Diamond.SetValue(777);
    // Six seconds let the game write its save, which the last part of the test needs, and let the
    // listeners settle before they are counted.
    Frames(6 * 60);
    const size_t listeners = Listeners();
    ASSERT_GT(listeners, 0u);

    // Without the save: a new game that reads and writes nothing, the panel as it was left.
    DebugView* view = DebugView::Instance();
    view->loadData->SetIsOn(false);
    view->guideToggle->SetIsOn(false);
    view->storyToggle->SetIsOn(false);
    // Option 2 stands for group 1, as checked below, because option 0 is taken by "keep the saved
    // group".
    view->abid_dropdown->SetValue(2);
    view->LoadScene();
    // A frame passes first, so that the wait cannot mistake the old game's finished start-up for
    // the new one's.
    Frames(1);
    WaitForStartUp();
    EXPECT_EQ(game->Restarts(), 1);
    EXPECT_EQ(StartUps(game->Run()), 1);
    EXPECT_EQ(Listeners(), listeners) << "nothing of the old game still listens";
    EXPECT_EQ(State()->Diamond.Value(), 20) << "a new game";
    EXPECT_FALSE(framework::GameSetting::openGuide());
    EXPECT_FALSE(framework::GameSetting::openStory());
    EXPECT_TRUE(framework::GameSetting::showFinger());
    EXPECT_EQ(State()->ABID, 1);
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Set ABID---->1"), lines.end());
    // Fetched again because the old pointer belongs to the window of the scene that was replaced.
    view = DebugView::Instance();
    EXPECT_FALSE(view->loadData->IsOn());
    EXPECT_EQ(view->abid_dropdown->Value(), 2);
    const std::string saved = SavedText();
    // Without this, two empty texts would compare equal below and the check would prove nothing.
    ASSERT_FALSE(saved.empty());
    // Twice the time the first game was given to save, so a write by the new game would have shown
    // by now.
    Frames(12 * 60);
    EXPECT_EQ(SavedText(), saved) << "neither game saved over the player's save";

    // With it again: the game saved before the switch comes back.
    view->loadData->SetIsOn(true);
    view->abid_dropdown->SetValue(0);
    view->LoadScene();
    Frames(1);
    WaitForStartUp();
    // The count goes on from the first restart, since the same Game object lives through both.
    EXPECT_EQ(game->Restarts(), 2);
    EXPECT_EQ(StartUps(game->Run()), 1);
    EXPECT_EQ(Listeners(), listeners);
    EXPECT_EQ(State()->Diamond.Value(), 777);
    EXPECT_EQ(State()->ABID, 0) << "option 0 keeps the saved group";
    EXPECT_TRUE(errors.empty()) << errors.front();
}
