#include "foundation/thread/EngineThread.h"

#include "engine/Runtime.h"
#include "engine/core/Log.h"

#include <memory>

namespace foundation {

namespace {

constexpr const char* HostName = "EngineThread";

struct Dispatcher {
    EngineThread::Phase update;
    EngineThread::Phase lateFrame;
    EngineThread::Phase fixedStep;
    engine::Ref<EngineThread> instance;  // main thread only
};

Dispatcher& Shared() { return engine::Runtime::Current().Service<Dispatcher>(); }

}  // namespace

void EngineThread::Phase::Post(Action action) {
    std::lock_guard guard(lock);
    queue.push_back(std::move(action));
    empty = false;
}

void EngineThread::Phase::Tick() {
    std::lock_guard guard(lock);
    if (empty) return;
    for (Action& action : queue) runQueue.push_back(std::move(action));
    queue.clear();
    empty = true;
    for (Action& action : runQueue) {
        if (!action) continue;
        try {
            action();
        } catch (const std::exception& error) {
            engine::Log::Error("{}", error.what());
        } catch (...) {
            engine::Log::Error("an action posted to the main thread threw");
        }
    }
    runQueue.clear();
}

EngineThread* EngineThread::Ins() {
    Dispatcher& shared = Shared();
    if (EngineThread* host = shared.instance.TryGet()) return host;
    engine::Scene& scene = engine::Runtime::Current().World();
    EngineThread* found = nullptr;
    scene.ForEachObject([&](engine::SceneObject& object) {
        if (!found && object.ActiveInHierarchy()) found = object.GetComponent<EngineThread>();
    });
    if (!found) {
        engine::SceneObject& host = scene.CreateObject(HostName);
        scene.KeepAcrossLoads(host);
        found = host.AddComponent<EngineThread>();
    }
    shared.instance = found;
    return found;
}

void EngineThread::Init() { Ins(); }

void EngineThread::ExecuteUpdate(Action action) { Shared().update.Post(std::move(action)); }

void EngineThread::ExecuteLateFrame(Action action) { Shared().lateFrame.Post(std::move(action)); }

void EngineThread::ExecuteFixedStep(Action action) { Shared().fixedStep.Post(std::move(action)); }

void EngineThread::ExecuteRoutine(engine::Routine routine) {
    auto held = std::make_shared<engine::Routine>(std::move(routine));
    ExecuteUpdate([held] { Ins()->StartRoutine(std::move(*held)); });
}

void EngineThread::ExecuteDelay(Action action, float delayTime, bool timeScale) {
    ExecuteRoutine(DelayRoutine(std::move(action), delayTime, timeScale));
}

engine::Routine EngineThread::DelayRoutine(Action action, float delayTime, bool timeScale) {
    auto wait = timeScale ? engine::Wait(delayTime) : engine::WaitRealtime(delayTime);
    co_await wait;
    if (action) action();
}

void EngineThread::OnFrame() { Shared().update.Tick(); }

void EngineThread::OnLateFrame() { Shared().lateFrame.Tick(); }

void EngineThread::OnFixedStep() { Shared().fixedStep.Tick(); }

}  // namespace foundation
