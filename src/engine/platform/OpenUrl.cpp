/*
 * Passes the address to SDL_OpenURL and turns a non-zero result into a logged warning and false.
 */
#include "engine/platform/OpenUrl.h"

#include "engine/core/Log.h"

#include <SDL.h>

namespace engine {

bool OpenUrl(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) {
        Log::Warning("cannot open {}: {}", url, SDL_GetError());
        return false;
    }
    return true;
}

}  // namespace engine
