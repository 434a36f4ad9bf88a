#include "app/WindowHost.h"

#include "app/Game.h"
#include "engine/core/Log.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/platform/EventPump.h"
#include "engine/platform/Window.h"
#include "engine/render/Renderer.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <memory>
#include <thread>

namespace app {
namespace {

std::atomic<bool> quitRequested{false};

void OnSignal(int) { quitRequested = true; }

}  // namespace

int RunInWindow(const Options& options) {
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);

    // The data folder first: a game that cannot keep its progress does not open a window.
    auto owned = std::make_unique<Game>(Game::Setup{options, false});
    if (!owned->OpenDataFolder()) {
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

    engine::Renderer renderer(window->Renderer());
    bool minimised = false;
    // Each run (a restart from the debug window makes a new one) gets the host's hooks. The
    // debug GUI, in --debug runs, sees the input first and draws over the scene.
    game.OnEachRun([&](engine::Runtime& run) {
        run.AddEarlyHook([&] {
            int width = 0, height = 0;
            window->OutputSize(width, height);
            if (game.FeedDebugGui(engine::Viewport::Fit(width, height))) return;
            if (engine::EventSystem* events = engine::EventSystem::Current())
                events->Process(game.Run().Service<engine::Input>());
        });
        run.AddLateHook([&] {
            if (minimised) return;
            int width = 0, height = 0;
            window->OutputSize(width, height);
            renderer.Render(game.Run().World());
            game.RunDebugGui({width, height});
            game.RenderDebugGui(window->Renderer());
            window->Present();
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

    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    while (!quitRequested) {
        engine::Input& input = game.Run().Service<engine::Input>();
        input.BeginFrame();
        const engine::WindowEvents events = engine::PumpEvents(*window, input);
        if (events.quit) quitRequested = true;
        if (events.minimised && !minimised) {
            minimised = true;
            game.Pause(true);
        } else if (events.restored && minimised) {
            minimised = false;
            game.Pause(false);
        }
        const auto now = Clock::now();
        const double seconds = std::chrono::duration<double>(now - last).count();
        last = now;
        game.Frame(seconds);
        const FrameSettings& settings = game.Run().Service<FrameSettings>();
        engine::AllowScreenSaver(!settings.screenNeverSleeps);
        // Vsync paces the loop; without it (or while minimised) keep to the target frame rate.
        const auto frame =
            std::chrono::duration<double>(1.0 / std::max(1, settings.targetFrameRate));
        const auto spent = Clock::now() - now;
        if (minimised) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        } else if (spent < frame) {
            std::this_thread::sleep_for(frame - spent);
        }
    }
    game.Quit();
    return 0;
}

}  // namespace app
