/*
 * Ties a component's life cycle to its event listeners and to the view context, forwards spawning
 * to the pool manager, and runs delayed or repeated actions as routines. Listeners are registered
 * and removed by the life-cycle methods according to ListenEventOnlyActive. Routines started by
 * kind are tracked in corDic_, which holds an entry only while one is running.
 */
#include "framework/behaviour/GameBehaviour.h"

#include "framework/behaviour/PoolSpawnManager.h"
#include "framework/behaviour/ViewContext.h"

#include "engine/core/Log.h"

namespace framework {

void GameBehaviour::OnCreate() {
    RegisterEvent();
    ViewContext::Inject(this);
}

// Registers in both modes. This also brings back the listeners that OnDespawn removed, once a
// pooled object is enabled again.
void GameBehaviour::OnEnable() { evnetListener().Register(); }

void GameBehaviour::OnDisable() {
    if (ListenEventOnlyActive()) DeRegisterEvent();
}

void GameBehaviour::OnDestroy() {
    DeRegisterEvent();
    ViewContext::DeInject(this);
}

void GameBehaviour::OnDespawn() { DeRegisterEvent(); }

// Created on first use. DeRegisterEvent tests the pointer instead of calling this, so that
// removing listeners never creates the register.
EventRegister& GameBehaviour::evnetListener() {
    if (!evnetListener_) evnetListener_ = std::make_unique<EventRegister>(this);
    return *evnetListener_;
}

void GameBehaviour::RegisterEvent() {
    if (!ListenEventOnlyActive()) evnetListener().Register();
}

void GameBehaviour::DeRegisterEvent() {
    if (evnetListener_) evnetListener_->DeRegister();
}

engine::SceneObject* GameBehaviour::Spawn(std::string_view path, engine::SceneObject* parent) {
    return PoolSpawnManager::Instance().Spawn(path, parent);
}

engine::SceneObject* GameBehaviour::Spawn(engine::SceneObject* original,
                                          engine::SceneObject* parent) {
    return PoolSpawnManager::Instance().Spawn(original, parent);
}

void GameBehaviour::DeSpawn(engine::SceneObject* object) {
    PoolSpawnManager::Instance().DeSpawn(object);
}

void GameBehaviour::Log(std::string_view text) { engine::Log::Info("{}", text); }

void GameBehaviour::LogError(std::string_view text) { engine::Log::Error("{}", text); }

engine::RoutineHandle GameBehaviour::DoAction(std::function<void()> action, float delay) {
    return StartRoutine(Action(std::move(action), delay));
}

// Takes action by value because the routine's frame outlives the DoAction call. An empty action is
// skipped after the wait.
engine::Routine GameBehaviour::Action(std::function<void()> action, float delay) {
    if (delay != 0) {
        co_await engine::Wait(delay);
    } else {
        co_await engine::NextFrame();
    }
    if (action) action();
}

engine::RoutineHandle GameBehaviour::DoRepet(std::function<bool()> action, float delay,
                                             float repet) {
    return StartRoutine(Repet(std::move(action), delay, repet));
}

// With delay 2 and repet 0.5, an action that first answers true on its third call runs at about 2,
// 2.5 and 3 seconds. The action must hold a function, as it is called without a test.
engine::Routine GameBehaviour::Repet(std::function<bool()> action, float delay, float repet) {
    if (delay > 0) co_await engine::Wait(delay);
    while (!action()) co_await engine::Wait(repet);
}

void GameBehaviour::StartSingleRoutine(std::string kind, engine::Routine routine) {
    if (auto it = corDic_.find(kind); it != corDic_.end()) {
        StopRoutine(it->second);
        corDic_.erase(it);
    }
    // The entry must exist before the start: a routine that ends in its first step erases it, and
    // the lookup below then finds nothing. Storing the handle afterwards without this check would
    // leave IsRunning true for a finished routine.
    corDic_[kind] = engine::RoutineHandle();
    engine::RoutineHandle handle = StartRoutine(SingleRoutine(kind, std::move(routine)));
    if (auto it = corDic_.find(kind); it != corDic_.end()) {
        if (handle) {
            it->second = handle;
        } else {
            corDic_.erase(it);  // it ended in its first step
        }
    }
}

engine::Routine GameBehaviour::SingleRoutine(std::string kind, engine::Routine routine) {
    co_await routine;
    // Reached when the routine ends by itself; for one it stops, StartSingleRoutine removes the
    // entry.
    corDic_.erase(kind);
}

}  // namespace framework
