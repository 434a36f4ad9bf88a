/*
 * Keeps a process-wide pointer to the run in progress and drives that run's frames. The
 * constructor makes the run current before it builds the scene and the loader, and remembers the
 * run it covers. The destructor puts that one back, so nested runs must end in the reverse order
 * of their start.
 */
#include "engine/Runtime.h"

#include "engine/core/Log.h"

#include <atomic>
#include <stdexcept>

namespace engine {
namespace {
std::atomic<Runtime*> current = nullptr;
}

size_t detail::NextServiceSlot() {
    static std::atomic<size_t> next = 0;
    return next++;
}

Runtime::Runtime(Options options) : random_(options.seed) {
    previous_ = current;
    current = this;
    previousTaskFrames_ = TaskFrames::Current();
    TaskFrames::SetCurrent(&taskFrames_);
    for (auto& root : options.assetRoots) assets_.AddRoot(root);
    mainQueue_->SetDeterministic(options.deterministic);
    SceneLoader::Install(assets_);
    scene_ = std::make_unique<Scene>(types_, time_);
    loader_ = std::make_unique<SceneLoader>(*scene_, assets_);
}

Runtime::~Runtime() {
    taskFrames_.DestroyAll();  // tasks still waiting end with the run
    tweens_.Clear();
    scene_->Shutdown();
    loader_.reset();
    scene_.reset();
    {
        // Services made again while the others are destroyed are found the slow way, as new.
        std::lock_guard lock(servicesMutex_);
        for (auto& known : known_) known.store(nullptr, std::memory_order_release);
        // The map lets go first while the order list still holds every service, so popping that
        // list from its back destroys the newest first.
        services_.clear();
    }
    while (!serviceOrder_.empty()) serviceOrder_.pop_back();
    assets_.Clear();
    TaskFrames::SetCurrent(previousTaskFrames_);
    current = previous_;
}

Runtime& Runtime::Current() {
    Runtime* run = current.load();
    if (!run) throw std::logic_error("no run of the engine");
    return *run;
}

bool Runtime::Exists() { return current != nullptr; }

void Runtime::Frame(double realSeconds) {
    time_.BeginFrame(realSeconds);
    mainQueue_->Drain();
    for (auto& hook : earlyHooks_) hook();
    scene_->StartPending();
    // A frame runs as many fixed steps as the clock asks for, possibly none, and the flag is up
    // only while a step runs.
    for (int steps = time_.TakeFixedSteps(); steps > 0; --steps) {
        time_.SetInFixedStep(true);
        scene_->FixedStep();
        time_.SetInFixedStep(false);
    }
    scene_->Frame();
    tweens_.Tick(time_.DeltaTime(), time_.UnscaledDeltaTime());
    scene_->LateFrame();
    for (auto& hook : lateHooks_) hook();
    scene_->EndOfFrame();
}

void Runtime::Pause(bool paused) { scene_->Pause(paused); }

void Runtime::Quit() { scene_->Quit(); }

}  // namespace engine
