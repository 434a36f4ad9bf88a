/*
 * Rumbles the attached game controllers through SDL, keeping their handles open between pulses.
 * Each Pulse first refreshes the handle list, dropping detached controllers and opening new ones,
 * then sends the same level to both motors. If the subsystem did not start, Pulse returns 0
 * without touching SDL.
 */
#include "engine/platform/Rumble.h"

#include "engine/core/Log.h"

#include <SDL.h>

#include <algorithm>
#include <vector>

namespace engine {

// Open controllers stay open: closing one stops its rumble.
struct Rumble::Controllers {
    std::vector<SDL_GameController*> open;

    void Refresh() {
        // A detached controller's handle must be closed as it leaves the list, since nothing else
        // would hold it. If the device is plugged in again, the scan below opens it afresh.
        std::erase_if(open, [](SDL_GameController* controller) {
            if (SDL_GameControllerGetAttached(controller)) return false;
            SDL_GameControllerClose(controller);
            return true;
        });
        for (int index = 0; index < SDL_NumJoysticks(); ++index) {
            if (!SDL_IsGameController(index)) continue;
            // Device indices shift as controllers come and go, so open ones are recognised by
            // instance id, which stays the same while a device is attached.
            const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(index);
            const bool known = std::any_of(open.begin(), open.end(), [id](auto* controller) {
                return SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller)) == id;
            });
            if (known) continue;
            if (SDL_GameController* controller = SDL_GameControllerOpen(index)) {
                open.push_back(controller);
            }
        }
    }
    ~Controllers() {
        for (SDL_GameController* controller : open) SDL_GameControllerClose(controller);
    }
};

Rumble::Rumble() : controllers_(std::make_unique<Controllers>()) {
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        Log::Warning("game controllers are unavailable: {}", SDL_GetError());
        return;
    }
    started_ = true;
}

Rumble::~Rumble() {
    // The handles are closed while the subsystem is still running, so this must precede the quit.
    controllers_.reset();
    if (started_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

int Rumble::Pulse(float strength, std::chrono::milliseconds duration) {
    if (!started_) return 0;
    SDL_GameControllerUpdate();
    controllers_->Refresh();
    // Strength is clamped before scaling, so the result fits 16 bits: 0.5 becomes 32767, and 3.0
    // counts as 1.0. A negative duration becomes 0 below instead of wrapping to a huge unsigned
    // one.
    const auto level = static_cast<Uint16>(std::clamp(strength, 0.0f, 1.0f) * 0xFFFF);
    const auto ms =
        static_cast<Uint32>(std::max<std::chrono::milliseconds::rep>(0, duration.count()));
    int rumbled = 0;
    for (SDL_GameController* controller : controllers_->open) {
        // A controller that cannot rumble returns non-zero and is left out of the count.
        if (SDL_GameControllerRumble(controller, level, level, ms) == 0) ++rumbled;
    }
    return rumbled;
}

}  // namespace engine
