// How much main-thread CPU a frame of moving sprites costs in the engine, beside a bare SDL loop
// that draws the same picture with the least work SDL allows: a background and N bouncing 64-pixel
// sprites of one texture, offscreen at 540 x 960. Each loop draws the same frames; the time is the
// main thread's CPU time per frame (the software GL driver's own threads are left out by the
// clock). The engine's own share leaves out what the driver does inside the draw calls.
//
//     build/bench [--frames 600] [--counts 400,1000,2000,4000] [--engine-only]
#include "AllocationCount.h"
#include "engine/Runtime.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"

#include <SDL.h>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 960;
constexpr float kSprite = 64.0f;  // design pixels
constexpr int kWarmup = 60;

double ThreadMs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

// A round sweet with a soft edge, the kind of picture every sprite of the shop is.
std::shared_ptr<engine::Texture> SweetTexture() {
    constexpr int n = 64;
    std::vector<uint8_t> rgba(n * n * 4);
    for (int y = 0; y < n; ++y) {
        for (int x = 0; x < n; ++x) {
            const float d = std::hypot(x + 0.5f - n / 2.0f, y + 0.5f - n / 2.0f);
            uint8_t* p = &rgba[(y * n + x) * 4];
            p[0] = 0xFF;
            p[1] = static_cast<uint8_t>(0x85 + y);
            p[2] = 0x70;
            p[3] = static_cast<uint8_t>(std::clamp(n / 2.0f - 1.0f - d, 0.0f, 1.0f) * 255);
        }
    }
    return engine::Texture::FromStraightRgba(n, n, rgba.data(), "sweet");
}

// The wall above the floor, stretched over the whole screen.
std::shared_ptr<engine::Texture> BackgroundTexture() {
    constexpr int h = 64;
    std::vector<uint8_t> rgba(4 * h * 4);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < 4; ++x) {
            uint8_t* p = &rgba[(y * 4 + x) * 4];
            const bool wall = y < h * 0.45f;
            p[0] = wall ? 0xA4 : 0xFD;
            p[1] = wall ? 0xE3 : 0xE4;
            p[2] = wall ? 0xCC : 0xB6;
            p[3] = 0xFF;
        }
    }
    return engine::Texture::FromStraightRgba(4, h, rgba.data(), "background");
}

// Where sprite i is and where it goes; the same for both loops.
struct Motion {
    glm::vec2 position;
    glm::vec2 velocity;

    static Motion For(int i) {
        const float a = i * 2.39996f;
        return {{std::fmod(i * 37.0f, 1000.0f) - 500.0f, std::fmod(i * 53.0f, 1800.0f) - 900.0f},
                {std::cos(a) * 180.0f, std::sin(a) * 180.0f}};
    }
    void Step(float dt) {
        position += velocity * dt;
        const glm::vec2 edge = engine::DesignSize * 0.5f - kSprite * 0.5f;
        for (int axis = 0; axis < 2; ++axis) {
            if (std::fabs(position[axis]) > edge[axis]) {
                velocity[axis] = -velocity[axis];
                position[axis] = std::clamp(position[axis], -edge[axis], edge[axis]);
            }
        }
    }
};

struct Result {
    double meanMs = 0;
    double medianMs = 0;
    double allocationsPerFrame = 0;
};

Result Summarise(std::vector<double>& samples, uint64_t allocations) {
    Result r;
    for (double s : samples) r.meanMs += s;
    r.meanMs /= samples.size();
    std::sort(samples.begin(), samples.end());
    r.medianMs = samples[samples.size() / 2];
    r.allocationsPerFrame = static_cast<double>(allocations) / samples.size();
    return r;
}

uint32_t Blend() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                      SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                      SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

SDL_Texture* Upload(SDL_Renderer* renderer, const engine::Texture& texture) {
    SDL_Texture* t = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                       texture.Width(), texture.Height());
    SDL_UpdateTexture(t, nullptr, texture.Pixels().data(), texture.Width() * 4);
    SDL_SetTextureBlendMode(t, static_cast<SDL_BlendMode>(Blend()));
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    return t;
}

// The least a game can do with SDL: positions in an array, one vertex buffer, two calls.
class BareLoop {
public:
    BareLoop(SDL_Renderer* renderer, int count) : renderer_(renderer), count_(count) {
        sweet_ = Upload(renderer, *SweetTexture());
        wall_ = Upload(renderer, *BackgroundTexture());
        for (int i = 0; i < count; ++i) motions_.push_back(Motion::For(i));
        vertices_.resize(count * 4);
        indices_.resize(count * 6);
        for (int i = 0; i < count; ++i) {
            const int quad[] = {0, 1, 2, 0, 2, 3};
            for (int k = 0; k < 6; ++k) indices_[i * 6 + k] = i * 4 + quad[k];
        }
    }
    ~BareLoop() {
        SDL_DestroyTexture(sweet_);
        SDL_DestroyTexture(wall_);
    }

    void Frame() {
        const float scale = kHeight / engine::DesignSize.y;
        const SDL_Color white{255, 255, 255, 255};
        for (int i = 0; i < count_; ++i) {
            Motion& m = motions_[i];
            m.Step(1.0f / 60.0f);
            const float x = kWidth * 0.5f + m.position.x * scale;
            const float y = kHeight * 0.5f - m.position.y * scale;
            const float h = kSprite * 0.5f * scale;
            SDL_Vertex* v = &vertices_[i * 4];
            v[0] = {{x - h, y + h}, white, {0, 1}};
            v[1] = {{x - h, y - h}, white, {0, 0}};
            v[2] = {{x + h, y - h}, white, {1, 0}};
            v[3] = {{x + h, y + h}, white, {1, 1}};
        }
        const SDL_Vertex background[4] = {{{0, 0}, white, {0, 0}},
                                          {{kWidth, 0}, white, {1, 0}},
                                          {{kWidth, kHeight}, white, {1, 1}},
                                          {{0, kHeight}, white, {0, 1}}};
        const int backgroundIndices[] = {0, 1, 2, 0, 2, 3};
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
        SDL_RenderGeometry(renderer_, wall_, background, 4, backgroundIndices, 6);
        SDL_RenderGeometry(renderer_, sweet_, vertices_.data(), count_ * 4, indices_.data(),
                           count_ * 6);
        SDL_RenderPresent(renderer_);
    }

private:
    SDL_Renderer* renderer_;
    int count_;
    SDL_Texture* sweet_ = nullptr;
    SDL_Texture* wall_ = nullptr;
    std::vector<Motion> motions_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
};

// Moves its own sprite, as a snack or a customer of the shop moves itself.
class Mover : public engine::Component {
public:
    Motion motion{};
    void OnFrame() override {
        motion.Step(1.0f / 60.0f);
        Transform().SetLocalPosition({motion.position, 0.0f});
    }
};

// Holds data and has no per-frame hook, as most objects of a scene do.
class Shelf : public engine::Component {
public:
    int level = 0;
};

// The same picture as a scene: a camera, a background sprite and N sprites that move themselves.
class EngineLoop {
public:
    EngineLoop(engine::Window& window, int count, int idleObjects = 0)
        : window_(window), renderer_(window.Renderer()) {
        engine::Scene& scene = run_.World();
        run_.AddLateHook([this] {
            const double start = ThreadMs();
            renderer_.Render(run_.World());
            window_.Present();
            drawMs_ = ThreadMs() - start;
        });
        scene.CreateObject("MainCamera").AddComponent<engine::Camera>();
        auto wall = engine::Sprite::Whole(BackgroundTexture(), "background");
        auto sweet = engine::Sprite::Whole(SweetTexture(), "sweet");
        engine::SceneObject& background = scene.CreateObject("Background");
        background.Transform().SetLocalScale(
            {engine::DesignSize.x / 4, engine::DesignSize.y / 64, 1});
        auto* backdrop = background.AddComponent<engine::SpriteRenderer>();
        backdrop->SetSprite(wall);
        backdrop->SetSortingOrder(-1);
        for (int i = 0; i < count; ++i) {
            engine::SceneObject& o = scene.CreateObject("Sweet");
            o.AddComponent<engine::SpriteRenderer>()->SetSprite(sweet);
            o.AddComponent<Mover>()->motion = Motion::For(i);
        }
        for (int i = 0; i < idleObjects; ++i) {
            scene.CreateObject("Shelf").AddComponent<Shelf>()->level = i;
        }
    }
    void Frame() {
        const double start = ThreadMs();
        run_.Frame(1.0 / 60.0);
        // What the engine itself spends: the frame without the driver's share of drawing,
        // but with collecting, sorting and building the vertices.
        ownMs_.push_back(ThreadMs() - start - drawMs_ + renderer_.Stats().submitMs);
    }
    // The median of the engine's own share over the last frames.
    double OwnMs(size_t frames) const {
        std::vector<double> last(ownMs_.end() - std::min(frames, ownMs_.size()), ownMs_.end());
        std::sort(last.begin(), last.end());
        return last.empty() ? 0.0 : last[last.size() / 2];
    }

private:
    std::vector<double> ownMs_;
    double drawMs_ = 0.0;
    engine::Runtime run_{{}};
    engine::Window& window_;
    engine::Renderer renderer_;
};

// Times two loops in turns of a few frames, so that whatever else the machine does at the time
// weighs on both alike.
template <class A, class B>
std::pair<Result, Result> Compare(A& a, B& b, int frames) {
    constexpr int kTurns = 20;
    std::vector<double> samplesA;
    std::vector<double> samplesB;
    uint64_t allocationsA = 0;
    uint64_t allocationsB = 0;
    auto run = [](auto& loop, int count, std::vector<double>* samples, uint64_t* allocations) {
        for (int i = 0; i < count; ++i) {
            const uint64_t allocatedBefore = alloc::Count();
            const double start = ThreadMs();
            loop.Frame();
            if (!samples) continue;
            samples->push_back(ThreadMs() - start);
            *allocations += alloc::Count() - allocatedBefore;
        }
    };
    run(a, kWarmup, nullptr, nullptr);
    run(b, kWarmup, nullptr, nullptr);
    for (int turn = 0; turn < kTurns; ++turn) {
        run(a, frames / kTurns, &samplesA, &allocationsA);
        run(b, frames / kTurns, &samplesB, &allocationsB);
    }
    return {Summarise(samplesA, allocationsA), Summarise(samplesB, allocationsB)};
}

std::vector<int> ParseCounts(const std::string& text) {
    std::vector<int> counts;
    size_t at = 0;
    while (at < text.size()) {
        const size_t comma = text.find(',', at);
        counts.push_back(std::stoi(text.substr(at, comma - at)));
        if (comma == std::string::npos) break;
        at = comma + 1;
    }
    return counts;
}

}  // namespace

int main(int argc, char** argv) {
    int frames = 600;
    std::vector<int> counts = {400, 1000, 2000, 4000};
    bool engineOnly = false;  // for a profiler
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--frames" && i + 1 < argc) {
            frames = std::stoi(argv[++i]);
        } else if (arg == "--counts" && i + 1 < argc) {
            counts = ParseCounts(argv[++i]);
        } else if (arg == "--engine-only") {
            engineOnly = true;
        } else {
            std::fprintf(stderr,
                         "usage: bench [--frames N] [--counts 400,1000,...] [--engine-only]\n");
            return 2;
        }
    }
    // The software GL driver rasterises on threads of its own; a few keep the measure steady on a
    // shared machine without touching the main thread's work.
    setenv("LP_NUM_THREADS", "2", 0);
    std::string error;
    auto window = engine::Window::Open({.width = kWidth,
                                        .height = kHeight,
                                        .allowOffscreen = true,
                                        .driver = "offscreen",
                                        .hidden = true,
                                        .vsync = false},
                                       error);
    if (!window) {
        std::fprintf(stderr, "bench: %s\n", error.c_str());
        return 1;
    }
    if (engineOnly) {
        for (int count : counts) {
            EngineLoop engine(*window, count);
            EngineLoop again(*window, count);
            const auto [result, unused] = Compare(engine, again, frames);
            fmt::print("{} sprites: {:.3f} ms\n", count, result.medianMs);
        }
        return 0;
    }
    fmt::print(
        "main-thread CPU per frame (median), {} frames each after {} to warm up, {}x{} "
        "offscreen\n\n",
        frames, kWarmup, kWidth, kHeight);
    fmt::print(
        "| sprites | bare SDL ms | engine ms | engine / bare | engine's own ms | "
        "own us per sprite | engine allocations per frame |\n");
    fmt::print("|---:|---:|---:|---:|---:|---:|---:|\n");
    for (int count : counts) {
        BareLoop bare(window->Renderer(), count);
        EngineLoop engine(*window, count);
        const auto [b, e] = Compare(bare, engine, frames);
        const double own = engine.OwnMs(frames);
        fmt::print("| {} | {:.3f} | {:.3f} | {:.2f} | {:.3f} | {:.3f} | {:.1f} |\n", count,
                   b.medianMs, e.medianMs, e.medianMs / b.medianMs, own, own * 1000.0 / count,
                   e.allocationsPerFrame);
    }
    const int base = counts.empty() ? 400 : counts.front();
    EngineLoop plain(*window, base);
    EngineLoop crowded(*window, base, 10000);
    const auto [p, c] = Compare(plain, crowded, frames);
    fmt::print(
        "\n{} sprites alone: {:.3f} ms; with 10,000 more objects that have no per-frame hook "
        "or renderer: {:.3f} ms ({:+.3f} ms)\n",
        base, p.medianMs, c.medianMs, c.medianMs - p.medianMs);
    return 0;
}
