// The base of nearly every scene component of the game. Without code of its own, a component gets
// its described listeners registered (from creation until destroyed or parked by the pool, or
// exactly while enabled when ListenEventOnlyActive answers true), its Inject members filled by the
// view context, and shortcuts for pooled spawning, tables, resources, events and timed actions.
#pragma once

#include "framework/config/Config.h"
#include "framework/events/EventManager.h"
#include "framework/events/EventRegister.h"

#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Routine.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace framework {

// Called on every component of an object the pool parks.
class IDespawnHandler {
public:
    virtual ~IDespawnHandler() = default;
    virtual void OnDespawn() = 0;
};

class GameBehaviour : public engine::Component, public IDespawnHandler {
public:
    static void Describe(engine::Type<GameBehaviour>&) {}

    virtual bool ListenEventOnlyActive() const { return false; }

    // Overrides call these first.
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnDespawn() override;

    EventRegister& evnetListener();
    void RegisterEvent();
    void DeRegisterEvent();

    engine::SceneObject* Spawn(std::string_view path, engine::SceneObject* parent);
    engine::SceneObject* Spawn(engine::SceneObject* original, engine::SceneObject* parent);
    void DeSpawn(engine::SceneObject* object);
    template <class T>
    std::shared_ptr<T> GetConfig() {
        return ConfigManager::Instance().GetConfig<T>();
    }
    template <class T>
    std::shared_ptr<const T> LoadAsset(std::string_view path) {
        return engine::Runtime::Current().Resources().Load<T>(path);
    }
    template <class E>
    void Dispatch(E key, const engine::Args& args = {}) {
        EventManager::Instance().Dispatch(key, args);
    }
    void Log(std::string_view text);
    void LogError(std::string_view text);

    // Runs action once after delay seconds of frame time (the next frame when 0).
    engine::RoutineHandle DoAction(std::function<void()> action, float delay);
    engine::Routine Action(std::function<void()> action, float delay);
    // Calls action until it answers true: after delay (at once when 0), then every repet seconds.
    engine::RoutineHandle DoRepet(std::function<bool()> action, float delay, float repet);
    engine::Routine Repet(std::function<bool()> action, float delay, float repet);
    // Runs routine as the only running routine of its kind on this component; kind names the
    // method that made it.
    void StartSingleRoutine(std::string kind, engine::Routine routine);
    engine::Routine SingleRoutine(std::string kind, engine::Routine routine);
    bool IsRunning(std::string_view kind) const { return corDic_.count(std::string(kind)) != 0; }

private:
    std::unique_ptr<EventRegister> evnetListener_;
    std::map<std::string, engine::RoutineHandle> corDic_;
};

}  // namespace framework
