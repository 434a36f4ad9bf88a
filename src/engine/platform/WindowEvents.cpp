/*
 * Drains SDL's event queue once per call and passes each event on to Input, so game code never
 * handles SDL events itself. Mouse positions go through ToWorld first, while wheel, key and text
 * events go on without it. Only quitting, minimising and restoring come back to the caller, as
 * flags that are raised and never lowered during the loop.
 */
#include "engine/platform/WindowEvents.h"

#include "engine/input/Input.h"
#include "engine/platform/Window.h"
#include "engine/render/Renderer.h"

#include <SDL.h>

namespace engine {

namespace {

// Window coordinates (points) to world space: the drawable may have more pixels than points.
glm::vec2 ToWorld(const Window& window, int x, int y) {
    int width = 0;
    int height = 0;
    window.OutputSize(width, height);
    int pointsWide = 0;
    int pointsHigh = 0;
    SDL_GetWindowSize(window.Handle(), &pointsWide, &pointsHigh);
    // The cast comes first so that the division is not an integer one. A window 800 points wide
    // with 1600 pixels gives 2, so x = 100 becomes pixel 200. A zero size falls back to 1 instead
    // of dividing by zero.
    const float sx = pointsWide > 0 ? static_cast<float>(width) / pointsWide : 1.0f;
    const float sy = pointsHigh > 0 ? static_cast<float>(height) / pointsHigh : 1.0f;
    return Viewport::Fit(width, height).ToWorld({x * sx, y * sy});
}

}  // namespace

WindowEvents PumpEvents(const Window& window, Input& input) {
    WindowEvents events;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
            case SDL_QUIT:
                events.quit = true;
                break;
            case SDL_WINDOWEVENT:
                // A minimise and a restore within one call set both flags; their order is not
                // told.
                if (event.window.event == SDL_WINDOWEVENT_MINIMIZED) {
                    events.minimised = true;
                } else if (event.window.event == SDL_WINDOWEVENT_RESTORED ||
                           event.window.event == SDL_WINDOWEVENT_SHOWN) {
                    events.restored = true;
                } else if (event.window.event == SDL_WINDOWEVENT_LEAVE) {
                    input.PointerLeft();
                } else if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                    // Later key releases go to another window, so held input has to end here.
                    input.ReleaseAll();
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
                // Auto-repeat is dropped for keys, but repeated characters still arrive as text
                // input.
                if (!event.key.repeat) input.KeyDown(SDL_GetKeyName(event.key.keysym.sym));
                break;
            case SDL_KEYUP:
                input.KeyUp(SDL_GetKeyName(event.key.keysym.sym));
                break;
            case SDL_TEXTINPUT:
                // The text lives inside event, which the next poll overwrites.
                input.TextEntered(event.text.text);
                break;
            default:
                break;
        }
    }
    return events;
}

}  // namespace engine
