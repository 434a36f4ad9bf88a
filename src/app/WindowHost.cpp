#include "app/WindowHost.h"

#include "app/Game.h"
#include "engine/core/Log.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/platform/Window.h"
#include "engine/render/Renderer.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <cstdio>
#include <memory>

namespace app {
namespace {

std::atomic<bool> quitRequested{false};

void OnSignal(int) { quitRequested = true; }

std::string KeyName(SDL_Keycode key) { return SDL_GetKeyName(key); }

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

    engine::Runtime& run = game.Run();
    engine::Renderer renderer(window->Renderer());
    engine::Input& input = run.Service<engine::Input>();
    bool minimised = false;
    run.AddEarlyHook([&input] {
        if (engine::EventSystem* events = engine::EventSystem::Current()) events->Process(input);
    });
    run.AddLateHook([&] {
        if (minimised) return;
        renderer.Render(run.World());
        window->Present();
    });
    if (!game.Start()) {
        std::fprintf(stderr, "snackshop: %s\n", game.StartError().c_str());
        return 1;
    }

    auto toWorld = [&](int x, int y) {
        int w = 0, h = 0;
        window->OutputSize(w, h);
        int ww = 0, wh = 0;
        SDL_GetWindowSize(window->Handle(), &ww, &wh);
        const float sx = ww > 0 ? static_cast<float>(w) / ww : 1.0f;
        const float sy = wh > 0 ? static_cast<float>(h) / wh : 1.0f;
        return engine::Viewport::Fit(w, h).ToWorld({x * sx, y * sy});
    };

    Uint64 last = SDL_GetPerformanceCounter();
    SDL_StartTextInput();
    while (!quitRequested) {
        input.BeginFrame();
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
            switch (event.type) {
                case SDL_QUIT:
                    quitRequested = true;
                    break;
                case SDL_WINDOWEVENT:
                    if (event.window.event == SDL_WINDOWEVENT_MINIMIZED && !minimised) {
                        minimised = true;
                        game.Pause(true);
                    } else if ((event.window.event == SDL_WINDOWEVENT_RESTORED ||
                                event.window.event == SDL_WINDOWEVENT_SHOWN) &&
                               minimised) {
                        minimised = false;
                        game.Pause(false);
                    } else if (event.window.event == SDL_WINDOWEVENT_LEAVE) {
                        input.PointerLeft();
                    }
                    break;
                case SDL_MOUSEMOTION:
                    input.PointerMoved(toWorld(event.motion.x, event.motion.y));
                    break;
                case SDL_MOUSEBUTTONDOWN:
                    if (event.button.button == SDL_BUTTON_LEFT) {
                        input.PointerPressed(toWorld(event.button.x, event.button.y));
                    }
                    break;
                case SDL_MOUSEBUTTONUP:
                    if (event.button.button == SDL_BUTTON_LEFT) {
                        input.PointerReleased(toWorld(event.button.x, event.button.y));
                    }
                    break;
                case SDL_MOUSEWHEEL:
                    input.Wheel(
                        {static_cast<float>(event.wheel.x), static_cast<float>(event.wheel.y)});
                    break;
                case SDL_KEYDOWN:
                    if (!event.key.repeat) input.KeyDown(KeyName(event.key.keysym.sym));
                    break;
                case SDL_KEYUP:
                    input.KeyUp(KeyName(event.key.keysym.sym));
                    break;
                case SDL_TEXTINPUT:
                    input.TextEntered(event.text.text);
                    break;
                default:
                    break;
            }
        }
        const Uint64 now = SDL_GetPerformanceCounter();
        const double seconds =
            static_cast<double>(now - last) / static_cast<double>(SDL_GetPerformanceFrequency());
        last = now;
        game.Frame(seconds);
        const FrameSettings& settings = run.Service<FrameSettings>();
        if (settings.screenNeverSleeps == SDL_IsScreenSaverEnabled()) {
            if (settings.screenNeverSleeps) {
                SDL_DisableScreenSaver();
            } else {
                SDL_EnableScreenSaver();
            }
        }
        // Vsync paces the loop; without it (or while minimised) keep to the target frame rate.
        const double frame = 1.0 / std::max(1, settings.targetFrameRate);
        const double spent = static_cast<double>(SDL_GetPerformanceCounter() - now) /
                             static_cast<double>(SDL_GetPerformanceFrequency());
        if (minimised) {
            SDL_Delay(50);
        } else if (spent < frame) {
            SDL_Delay(static_cast<Uint32>((frame - spent) * 1000.0));
        }
    }
    game.Quit();
    return 0;
}

}  // namespace app
