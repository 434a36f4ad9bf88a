// The mixer's copy of a clip's samples. The device that made it frees it when it closes, so no
// chunk outlives the mixer that it belongs to; a clip kept past that simply goes quiet.
#pragma once

struct Mix_Chunk;

namespace engine::detail {

struct ClipSamples {
    Mix_Chunk* chunk = nullptr;

    ClipSamples() = default;
    explicit ClipSamples(Mix_Chunk* loaded) : chunk(loaded) {}
    ClipSamples(const ClipSamples&) = delete;
    ClipSamples& operator=(const ClipSamples&) = delete;
    ~ClipSamples() { Release(); }

    void Release();
};

}  // namespace engine::detail
