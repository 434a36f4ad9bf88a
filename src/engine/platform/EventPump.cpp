/*
 * Drains SDL's event queue once per call, passing pointer, wheel, key and text events to Input and
 * collecting window changes in the returned WindowEvents. Pointer positions go through ToWorld
 * first, so Input receives them in the fitted viewport's space. The remaining functions query the
 * window's visibility and switch the screen saver.
 */
#include "engine/platform/EventPump.h"

#include "engine/input/Input.h"
#include "engine/platform/Window.h"
#include "engine/render/GpuQueue.h"
#include "engine/render/Renderer.h"

#include <SDL.h>

namespace engine {
namespace {

// SDL reports the mouse in window units while the viewport is fitted to output pixels, and the two
// differ on high-DPI displays. With a window 540 wide and an output 1080 wide, sx is 2 and x = 100
// becomes pixel 200. A zero window size falls back to a scale of 1 instead of dividing by zero.
glm::vec2 ToWorld(const Window& window, int x, int y) {
    int w = 0, h = 0;
    window.OutputSize(w, h);
    int ww = 0, wh = 0;
    SDL_GetWindowSize(window.Handle(), &ww, &wh);
    const float sx = ww > 0 ? static_cast<float>(w) / ww : 1.0f;
    const float sy = wh > 0 ? static_cast<float>(h) / wh : 1.0f;
    return Viewport::Fit(w, h).ToWorld({x * sx, y * sy});
}

}  // namespace

WindowEvents PumpEvents(const Window& window, Input& input) {
    // SDL sends SDL_TEXTINPUT only while text input is active, so it is switched on again here if
    // something stopped it.
    if (!SDL_IsTextInputActive()) SDL_StartTextInput();
    WindowEvents result;
    SDL_Event event;
    // SDL's renderer sees the window's events as they are pumped.
    const auto hold = window.Queue().HoldRenderer();
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
            case SDL_QUIT:
                result.quit = true;
                break;
            case SDL_WINDOWEVENT:
                switch (event.window.event) {
                    case SDL_WINDOWEVENT_MINIMIZED:
                    case SDL_WINDOWEVENT_HIDDEN:
                        // The flags only accumulate during a pump, so one call can return both
                        // minimised and restored; their order is not kept.
                        result.minimised = true;
                        break;
                    case SDL_WINDOWEVENT_RESTORED:
                    case SDL_WINDOWEVENT_SHOWN:
                        result.restored = true;
                        break;
                    case SDL_WINDOWEVENT_LEAVE:
                        input.PointerLeft();
                        break;
                    case SDL_WINDOWEVENT_FOCUS_LOST:
                        // Once focus is gone, the release of a held key or button may never reach
                        // this window, so everything held is let go now.
                        input.ReleaseAll();
                        break;
                    default:
                        break;
                }
                break;
            case SDL_MOUSEMOTION:
                input.PointerMoved(ToWorld(window, event.motion.x, event.motion.y));
                break;
            case SDL_MOUSEBUTTONDOWN:
                if (event.button.button == SDL_BUTTON_LEFT) {
                    input.PointerPressed(ToWorld(window, event.button.x, event.button.y));
                }
                break;
            case SDL_MOUSEBUTTONUP:
                if (event.button.button == SDL_BUTTON_LEFT) {
                    input.PointerReleased(ToWorld(window, event.button.x, event.button.y));
                }
                break;
            case SDL_MOUSEWHEEL:
                input.Wheel({static_cast<float>(event.wheel.x), static_cast<float>(event.wheel.y)});
                break;
            case SDL_KEYDOWN:
                // Auto-repeat is dropped, so a held key gives one KeyDown. Repeated characters
                // still arrive as text through SDL_TEXTINPUT.
                if (!event.key.repeat) input.KeyDown(SDL_GetKeyName(event.key.keysym.sym));
                break;
            case SDL_KEYUP:
                input.KeyUp(SDL_GetKeyName(event.key.keysym.sym));
                break;
            case SDL_TEXTINPUT:
                input.TextEntered(event.text.text);
                break;
            default:
                break;
        }
    }
    return result;
}

bool WindowVisible(const Window& window) {
    // Reads the window's present state from SDL, so it does not depend on which events have been
    // handled.
    const uint32_t flags = SDL_GetWindowFlags(window.Handle());
    return (flags & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) == 0;
}

void AllowScreenSaver(bool allowed) {
    if (allowed == static_cast<bool>(SDL_IsScreenSaverEnabled())) return;
    if (allowed) {
        SDL_EnableScreenSaver();
    } else {
        SDL_DisableScreenSaver();
    }
}

}  // namespace engine
