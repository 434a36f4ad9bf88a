// What both benchmarks share: the main thread's CPU clock, the bare SDL loop that stands for the
// least a game can do with SDL, and the pictures it draws.
#pragma once

#include <SDL.h>
#include <glm/glm.hpp>

#include "engine/render/GpuQueue.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace engine {
class Texture;
}

namespace bench {

constexpr int kWidth = 540;
constexpr int kHeight = 960;
constexpr float kSprite = 64.0f;  // design pixels
constexpr int kWarmup = 60;

// The calling thread's CPU time in milliseconds.
double ThreadMs();

// A round sweet with a soft edge, the kind of picture every sprite of the shop is.
std::shared_ptr<engine::Texture> SweetTexture();
// The wall above the floor, stretched over the whole screen.
std::shared_ptr<engine::Texture> BackgroundTexture();

// Where sprite i is and where it goes; the same for both loops.
struct Motion {
    glm::vec2 position;
    glm::vec2 velocity;

    static Motion For(int i);
    void Step(float dt);
};

struct Result {
    double meanMs = 0;
    double medianMs = 0;
    double allocationsPerFrame = 0;
};

Result Summarise(std::vector<double>& samples, uint64_t allocations);

// The least a game can do with SDL: positions in an array, one vertex buffer, two calls, all on
// the calling thread. It borrows the renderer from the window's queue for a turn of frames, so
// that it can take turns with the engine on the same window; borrowing is left out of the
// frames' times.
class BareLoop {
public:
    BareLoop(engine::GpuQueue& queue, int count);
    ~BareLoop();
    BareLoop(const BareLoop&) = delete;
    BareLoop& operator=(const BareLoop&) = delete;

    // Frames run between the two.
    void BeginTurn();
    void EndTurn();
    void Frame();

private:
    engine::GpuQueue& queue_;
    std::optional<engine::GpuQueue::Lease> lease_;
    SDL_Renderer* renderer_ = nullptr;
    int count_;
    SDL_Texture* sweet_ = nullptr;
    SDL_Texture* wall_ = nullptr;
    std::vector<Motion> motions_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace bench
