// How much main-thread CPU a frame of moving sprites costs in the engine, beside a bare SDL loop
// that draws the same picture with the least work SDL allows: a background and N bouncing 64-pixel
// sprites of one texture, offscreen at 540 x 960. Each loop draws the same frames; the time is the
// main thread's CPU time per frame (the software GL driver's own threads are left out by the
// clock). The engine's own share leaves out what the driver does inside the draw calls.
//
//     build/bench [--frames 600] [--counts 400,1000,2000,4000] [--engine-only]
#include "AllocationCount.h"
#include "BareLoop.h"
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

using namespace bench;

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
        : window_(window), renderer_(window.Queue()) {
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
        constexpr bool borrows = requires { loop.BeginTurn(); };
        if constexpr (borrows) loop.BeginTurn();
        for (int i = 0; i < count; ++i) {
            const uint64_t allocatedBefore = alloc::Count();
            const double start = ThreadMs();
            loop.Frame();
            if (!samples) continue;
            samples->push_back(ThreadMs() - start);
            *allocations += alloc::Count() - allocatedBefore;
        }
        if constexpr (borrows) loop.EndTurn();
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
        BareLoop bare(window->Queue(), count);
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
