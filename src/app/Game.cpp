/*
 * Owns one engine run at a time and replaces it on request. The constructor makes the runtime and
 * registers the types; Start then opens the data folder, starts the services, loads the texts,
 * joins the start-up hooks, applies carried switches and loads the start scene, leaving a line in
 * startError_ at the step that fails. RequestRestart just records its switches, and the next Frame
 * tears the run down and builds another before running it. The setup, the host's connection and
 * the wiring callback outlive a run, while the flags for opened data, preparation, fonts and
 * quitting belong to one run and are cleared between runs.
 */
#include "app/Game.h"

#include "kit/Register.h"
#include "linkgame/Register.h"
#include "mainscreen/Register.h"
#include "services/Register.h"
#include "services/analysis/AnalysisManager.h"
#include "services/core/Backends.h"

#include "app/DebugView.h"
#include "app/GameManager.h"
#include "app/LoadingView.h"
#include "app/ShopHooks.h"
#include "framework/Register.h"
#include "framework/core/GameSetting.h"
#include "framework/model/ModuleManager.h"
#include "framework/save/EnginePreferenceStore.h"
#include "framework/save/SerializeManager.h"
#include "shop/Register.h"
#include "ui/Register.h"
#include "vocabulary/Register.h"
#include "windows/Register.h"

#include "engine/EngineTypes.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Log.h"
#include "engine/gui/GuiLayer.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureDecoder.h"
#include "engine/text/Fonts.h"
#include "engine/ui/TextAhead.h"
#include "kit/debug/Debugger.h"

#include <algorithm>

#include <unistd.h>

namespace app {
namespace {

// What start-up asks of the layers above the framework. Still to join, each with the layer that
// brings it: startGuideFinished (the guide model's first step), newGameStarted (the lantern bar's
// new-game message), statePause and stateQuit (the state model).
void JoinStartUp(engine::Runtime& run) {
    framework::SetAppVersion(Version);
    GameHooks& hooks = GameHooks::Current();
    // Wraps an action so that the view is looked up at each call, not when the hook is set. The
    // hook then does nothing while there is no loading view, and no pointer to an old one is kept.
    auto loading = [](auto action) {
        return [action] {
            if (LoadingView* view = LoadingView::Instance()) action(*view);
        };
    };
    hooks.startLoading = loading([](LoadingView& view) { view.StartLoading(); });
    hooks.stopLoading = loading([](LoadingView& view) { view.StopLoading(); });
    hooks.playBgm = loading([](LoadingView& view) { view.PlayBGM(); });
    hooks.setProgress = [](float value) {
        if (LoadingView* view = LoadingView::Instance()) view->SetProgress(value);
    };
    // Puts the frame settings back to their defaults, 60 frames a second among them. It holds the
    // run by reference, so it must not be called once that run is gone; each Start sets it again
    // for the new run.
    hooks.engineSettings = [&run] { run.Service<FrameSettings>() = FrameSettings{}; };
    hooks.touchAnalytics = [] { services::AnalysisManager::Instance(); };
}

}  // namespace

std::vector<std::filesystem::path> Game::AssetRoots() {
    std::error_code error;
    // On failure the path is empty and error is set, so both the installed folder and the one
    // beside the executable are passed over.
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
    // An installed game reads only its own share folder, so an install that lacks a file fails
    // the same wherever its build tree is.
    if (!error) {
        const std::filesystem::path installed = exe.parent_path() / SNACK_INSTALLED_ASSETS;
        if (std::filesystem::is_directory(installed, error))
            return {std::filesystem::weakly_canonical(installed, error)};
    }
    // Candidates in order of preference; the order is kept in the result.
    std::vector<std::filesystem::path> roots;
    if (!exe.empty()) roots.push_back(exe.parent_path() / "assets");
    roots.emplace_back(SNACK_BUILD_ASSETS);
    roots.emplace_back(SNACK_SOURCE_ASSETS);
    std::vector<std::filesystem::path> unique;
    for (auto& root : roots) {
        if (!std::filesystem::is_directory(root, error)) continue;
        // Compared in canonical form, so a folder reached by two spellings or through a link is
        // listed once, at its first place: /a/assets and /a/b/../assets make one root.
        auto canonical = std::filesystem::weakly_canonical(root, error);
        if (std::find(unique.begin(), unique.end(), canonical) == unique.end())
            unique.push_back(canonical);
    }
    return unique;
}

Game::Game(Setup setup) : setup_(std::move(setup)) { MakeRun(); }

// Leaves a run that has its types and hooks but no data folder, texts or scene; Start adds those.
// The constructor and Restart both come through here.
void Game::MakeRun() {
    engine::Runtime::Options options;
    options.assetRoots = AssetRoots();
    options.seed = setup_.options.seed;
    options.deterministic = setup_.deterministic;
    run_ = std::make_unique<engine::Runtime>(options);
    // Without the guide every sequence counts as finished (GuideModel::Init).
    if (setup_.options.noGuide) framework::GameSetting::openGuide() = false;
    framework::GameSetting::State().guidesDone = setup_.options.guideDone;
    RegisterAllTypes(run_->Types());
    JoinShopHooks();
    Restarter& restarter = run_->Service<Restarter>();
    // The handler keeps this, so the Game must outlive the run; the destructor releases the run
    // while the Game is still whole.
    restarter.request = [this](RestartSwitches switches) { RequestRestart(switches); };
    // Empty for the first run, then the switches of the restart that made this one.
    restarter.carried = switches_;
}

void Game::Frame(double realSeconds) {
    // Done between frames, since the request comes from code inside the run, such as the debug
    // panel, which must not be destroyed while it is executing.
    if (restart_) Restart();
    run_->Frame(realSeconds);
    // Once the game can be played, not before: its first frame and start-up keep every core.
    if (!textAhead_ && StartedUp()) {
        // Set first, so the work is started once per run; Restart clears it.
        textAhead_ = true;
        engine::RenderTextAhead(run_->Service<engine::FontLibrary>(), run_->Texts(),
                                run_->Resources());
    }
}

// A second request before the next frame replaces the first.
void Game::RequestRestart(RestartSwitches switches) { restart_ = switches; }

void Game::OnEachRun(std::function<void(engine::Runtime&)> wire) {
    wire_ = std::move(wire);
    // The constructor has already made a run, so the current one is wired at once; an empty
    // function just ends the wiring of later runs.
    if (wire_) wire_(*run_);
}

void Game::Restart() {
    // Copied before the request is cleared: MakeRun shows these switches to the panel and Start
    // applies them.
    switches_ = *restart_;
    restart_.reset();
    // The device clock lives in the run about to be destroyed, so it is copied out here and put
    // into the new run below.
    const engine::DeviceClock device = run_->Device();
    // Must come while the run still exists, so that it can save; then the run goes, and the engine
    // services after it.
    Quit();
    run_.reset();
    engine::StopEngineServices();
    // Left true, it would make the new run's Quit return at once, without saving or flushing.
    quit_ = false;
    dataOpen_ = false;
    prepared_ = false;
    guiFonts_ = false;
    textAhead_ = false;
    ++restarts_;
    MakeRun();
    run_->Device() = device;
    // Wired before Start, so the host's hooks are in place when the start scene loads.
    if (wire_) wire_(*run_);
    if (!Start()) engine::Log::Error("The game could not start again: {}", startError_);
}

Game::~Game() {
    if (!quit_) Quit();
    // Released by hand because the member would otherwise be destroyed after this body, when the
    // services have already stopped.
    run_.reset();
    engine::StopEngineServices();
}

bool Game::OpenDataFolder() {
    // Start comes here again after a host has called this early. A failed open leaves the flag
    // false, so another call tries again.
    if (dataOpen_) return true;
    const std::filesystem::path folder =
        setup_.options.dataDir.empty() ? DefaultDataDir() : setup_.options.dataDir;
    auto store = framework::EnginePreferenceStore::Open(folder);
    if (!store) {
        startError_ = store.Error();
        return false;
    }
    framework::PreferenceStore::SetCurrent(std::move(store.Value()));
    dataOpen_ = true;
    return true;
}

bool Game::Prepare() {
    if (!OpenDataFolder()) return false;
    // Lets the host prepare early and Start call this again without queuing the same atlas pages
    // twice.
    if (prepared_) return true;
    prepared_ = true;
    engine::PrepareEngineServices(*run_);
    // Atlas pages are read on workers from now on, in the order the first screens draw them:
    // the loading screen, then the main screen (its HUD's page and that page's grey picture, for
    // locked entries and closed tabs, before the rest), the comic and the guide, what windows
    // show, and last the grey picture of the page of the shelves that the skin shop's first tab
    // shows locked (the first skin is on a page of its own).
    engine::Assets& assets = run_->Resources();
    auto& decoder = run_->Service<engine::TextureDecoder>();
    engine::PrefetchAtlases(assets, decoder, {"Loading", "Shop", "UI"}, false);
    engine::PrefetchGrey(assets, decoder, {"Sprites/Icons/icon-menu"});
    engine::PrefetchAtlases(
        assets, decoder,
        {"Elements", "Icons", "Effects", "Customers", "Bars", "Avatar", "Comic", "Guide"});
    engine::PrefetchGrey(assets, decoder, {"Sprites/Avatar/Shelf_2"});
    return true;
}

bool Game::Start() {
    if (!Prepare()) return false;
    if (!engine::StartEngineServices(*run_, {setup_.sound})) {
        startError_ = "the engine could not start (see the messages above)";
        return false;
    }
    if (!run_->Texts().Load(run_->Resources())) {
        startError_ = "the texts could not be read (see the messages above)";
        return false;
    }
    JoinStartUp(*run_);
    // Repeats the connection for each run, as a restart has stopped the services. It is skipped
    // until a host has called ConnectHost.
    if (hostRenderer_) ConnectHost(*hostRenderer_, hostSize_.x, hostSize_.y, hostQuit_);
    // Set after a restart only. These win over what MakeRun took from the options: with noGuide
    // given, a restart with the guide switched on shows the guide.
    if (switches_) {
        framework::SerializeManager::Instance().Enable = switches_->loadData;
        framework::GameSetting::openGuide() = switches_->openGuide;
        framework::GameSetting::openStory() = switches_->openStory;
        framework::GameSetting::showFinger() = switches_->showFinger;
    }
    if (setup_.options.debug) {
        StartDebugTools(*run_,
                        {hostRenderer_ ? &hostRenderer_->Queue() : nullptr, hostSize_, hostQuit_});
    }
    if (!run_->Loader().LoadScene("Start")) {
        startError_ = "the start scene could not be built (see the messages above)";
        return false;
    }
    return true;
}

bool Game::StartedUp() const {
    // No manager yet counts as not started.
    const GameManager* manager = GameManager::Instance();
    return manager && manager->StartUpFinished();
}

void Game::Pause(bool paused) {
    engine::AudioDevice::Current().SetSuspended(paused);
    run_->Pause(paused);
    // Flushed on the way into a pause, after the run has been told of it; resuming writes nothing.
    if (paused) framework::PreferenceStore::Current().Flush();
}

void Game::Quit() {
    if (quit_) return;
    // Set before the run is told, so a call that comes back here while it is ending returns at
    // once. The flush comes last to include what the run saves as it ends.
    quit_ = true;
    run_->Quit();
    framework::PreferenceStore::Current().Flush();
}

void Game::ConnectHost(engine::Renderer& renderer, int screenWidth, int screenHeight,
                       std::function<void()> quit) {
    hostRenderer_ = &renderer;
    hostSize_ = {screenWidth, screenHeight};
    // Copied here because the last line moves the function away; Start needs this copy for later
    // runs and for the debug tools.
    hostQuit_ = quit;
    services::Backends& backends = services::Backends::Current();
    backends.SetRenderCamera(
        [this, &renderer](const engine::Camera& camera, int width, int height) {
            return renderer.RenderToPicture(run_->World(), camera, width, height);
        });
    backends.SetRenderScreen([this, &renderer, screenWidth, screenHeight] {
        return renderer.RenderScreenToPicture(run_->World(), screenWidth, screenHeight);
    });
    backends.SetDrawScreenAside([this, &renderer, screenWidth, screenHeight] {
        return renderer.DrawScreenAside(run_->World(), screenWidth, screenHeight);
    });
    backends.SetQuitApplication(std::move(quit));
}

bool Game::FeedDebugGui(const engine::Viewport& viewport) {
    engine::GuiLayer* gui = engine::GuiLayer::Current();
    // False leaves the pointer to the game.
    if (!gui) return false;
    gui->Feed(run_->Service<engine::Input>(), viewport);
    return gui->WantsPointer();
}

void Game::RunDebugGui(glm::vec2 outputSize) {
    engine::GuiLayer* gui = engine::GuiLayer::Current();
    if (!gui) return;
    gui->SetScale(kit::Debugger::GuiScale(outputSize));
    if (!guiFonts_) {
        // Set before loading, so a failure is warned about once and not on every frame. Restart
        // clears it because the next run has a GUI layer of its own.
        guiFonts_ = true;
        if (!gui->LoadFonts(18.0f, DebugLabels()))
            engine::Log::Warning("The debug GUI keeps its own font: {}", gui->FontError());
    }
    // Unscaled time keeps the debug GUI at normal speed when the panel's time scale slows or stops
    // the game.
    gui->Frame(run_->World(), outputSize, run_->Clock().UnscaledDeltaTime());
}

void Game::RenderDebugGui(engine::GpuQueue& queue) {
    if (engine::GuiLayer* gui = engine::GuiLayer::Current()) gui->Render(queue);
}

void RegisterAllTypes(engine::TypeRegistry& types) {
    engine::RegisterEngineTypes(types);
    vocabulary::RegisterTypes(types);
    framework::RegisterTypes(types);
    services::RegisterTypes(types);
    shop::RegisterTypes(types);
    kit::RegisterTypes(types);
    ui::RegisterTypes(types);
    linkgame::RegisterTypes(types);
    mainscreen::RegisterTypes(types);
    windows::RegisterTypes(types);
    RegisterTypes(types);
    RegisterDebugTypes(types);
}

}  // namespace app
