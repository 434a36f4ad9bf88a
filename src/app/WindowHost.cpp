#include "app/WindowHost.h"

#include "app/Game.h"
#include "engine/core/Log.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/platform/EventPump.h"
#include "engine/platform/HostLoop.h"
#include "engine/platform/Window.h"
#include "engine/render/Renderer.h"

#include <atomic>
#include <csignal>
#include <cstdio>
#include <memory>

namespace app {
namespace {

std::atomic<bool> quitRequested{false};

void OnSignal(int) { quitRequested = true; }

}  // namespace

int RunInWindow(const Options& options) {
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);

    // The data folder first: a game that cannot keep its progress does not open a window. The
    // first pictures and the fonts are then read while the window opens.
    auto owned = std::make_unique<Game>(Game::Setup{options, false});
    if (!owned->Prepare()) {
        std::fprintf(stderr, "snackshop: %s\n", owned->StartError().c_str());
        return 1;
    }
    std::string error;
    engine::WindowOptions windowOptions;
    auto window = engine::Window::Open(windowOptions, error);
    if (!window) {
        std::fprintf(stderr, "snackshop: %s\n", error.c_str());
        return 1;
    }
    // The game's textures go before the window's renderer.
    struct EndGameFirst {
        std::unique_ptr<Game>& game;
        ~EndGameFirst() { game.reset(); }
    } endGameFirst{owned};
    Game& game = *owned;

    engine::Renderer renderer(window->Queue());
    // Each run (a restart from the debug window makes a new one) gets the host's hook. The debug
    // GUI, in --debug runs, sees the input first.
    game.OnEachRun([&](engine::Runtime& run) {
        run.AddEarlyHook([&] {
            int width = 0, height = 0;
            window->OutputSize(width, height);
            if (game.FeedDebugGui(engine::Viewport::Fit(width, height))) return;
            if (engine::EventSystem* events = engine::EventSystem::Current())
                events->Process(game.Run().Service<engine::Input>());
        });
    });
    {
        int width = 0, height = 0;
        window->OutputSize(width, height);
        game.ConnectHost(renderer, width, height, [] { quitRequested = true; });
    }
    if (!game.Start()) {
        std::fprintf(stderr, "snackshop: %s\n", game.StartError().c_str());
        return 1;
    }

    engine::HostLoop loop(
        *window, [&game]() -> engine::Input& { return game.Run().Service<engine::Input>(); },
        {.frame = [&game](double seconds) { game.Frame(seconds); },
         .draw =
             [&] {
                 int width = 0, height = 0;
                 window->OutputSize(width, height);
                 renderer.Render(game.Run().World());
                 game.RunDebugGui({width, height});
                 game.RenderDebugGui(window->Queue());
                 window->Present();
             },
         .unseen = [&game](bool unseen) { game.Pause(unseen); },
         .targetFrameRate = [&game] { return game.Run().Service<FrameSettings>().targetFrameRate; },
         .runInBackground =
             [&game] { return game.Run().Service<FrameSettings>().runInBackground; }});
    while (!quitRequested) {
        if (!loop.Turn()) break;
        engine::AllowScreenSaver(!game.Run().Service<FrameSettings>().screenNeverSleeps);
    }
    game.Quit();
    return 0;
}

}  // namespace app
