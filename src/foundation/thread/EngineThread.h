// Hands work from any thread to the main thread. Each of the frame's three phases (every frame,
// late in every frame, every fixed step) has its own queue: a posted action runs once, on the
// main thread, in the next tick of its phase. The queues belong to the run and exist before any
// host does; the ticks come from an EngineThread component on a host object that survives scene
// loads. Start-up calls Init before any advert network can report.
#pragma once

#include "engine/scene/Component.h"
#include "engine/time/Routine.h"

#include <functional>
#include <mutex>
#include <vector>

namespace foundation {

class EngineThread : public engine::Component {
public:
    using Action = std::function<void()>;

    // Main thread only: the host component, found among the active objects or created.
    static EngineThread* Ins();
    static void Init();

    // Any thread. A null action is skipped when its batch runs.
    static void ExecuteUpdate(Action action);
    static void ExecuteLateFrame(Action action);
    static void ExecuteFixedStep(Action action);
    // Starts the routine on the host in the next per-frame tick.
    static void ExecuteRoutine(engine::Routine routine);
    // Runs the action after delayTime seconds of scaled (timeScale) or real time, counted from
    // the next per-frame tick.
    static void ExecuteDelay(Action action, float delayTime, bool timeScale);
    static engine::Routine DelayRoutine(Action action, float delayTime, bool timeScale);

    void OnFrame() override;
    void OnLateFrame() override;
    void OnFixedStep() override;

    // One phase's pending and running actions under one re-entrant lock: the main thread posts
    // while it runs a batch, and other posters wait until the batch has run.
    struct Phase {
        std::recursive_mutex lock;
        std::vector<Action> queue;
        std::vector<Action> runQueue;
        bool empty = true;

        void Post(Action action);
        void Tick();
    };
};

}  // namespace foundation
