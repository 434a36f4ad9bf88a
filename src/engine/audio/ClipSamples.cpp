#include "engine/audio/ClipSamples.h"

#include <SDL_mixer.h>

namespace engine::detail {

void ClipSamples::Release() {
    if (!chunk) return;
    Mix_FreeChunk(chunk);  // halts any channel still playing it
    chunk = nullptr;
}

}  // namespace engine::detail
