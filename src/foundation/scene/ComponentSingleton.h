// The base of scene components of which one live instance per class is reachable from anywhere
// through Ins. Once the registered instance is destroyed, Ins gives nothing for the rest of the
// run, so that objects being torn down cannot bring a new one to life. DontDestroy keeps its
// object across scene loads.
#pragma once

#include "engine/Runtime.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace foundation {

template <class T>
class ComponentSingleton : public engine::Component {
public:
    static T* Ins() {
        State& state = Shared();
        if (state.isAppQuiting) return nullptr;
        if (!state.instance) state.instance = FindActive();
        if (!state.instance) {
            engine::SceneObject& object =
                engine::Runtime::Current().World().CreateObject(DefaultObjectName);
            object.AddComponent<T>();  // registers itself in OnCreate
        }
        return state.instance.TryGet();
    }

    void OnCreate() override {
        State& state = Shared();
        T* self = static_cast<T*>(this);
        if (T* registered = state.instance.TryGet(); registered && registered != self) {
            Object().OwnerScene().Destroy(Object());
            return;
        }
        state.instance = self;
    }

    void OnDestroy() override {
        State& state = Shared();
        if (state.instance.TryGet() == static_cast<T*>(this)) {
            state.instance = nullptr;
            state.isAppQuiting = true;
        }
    }

private:
    static constexpr const char* DefaultObjectName = "New Game Object";

    // Each T has its own, and it goes with the run.
    struct State {
        engine::Ref<T> instance;
        bool isAppQuiting = false;
    };
    static State& Shared() { return engine::Runtime::Current().Service<State>(); }

    static T* FindActive() {
        T* found = nullptr;
        engine::Runtime::Current().World().ForEachObject([&](engine::SceneObject& object) {
            if (!found && object.ActiveInHierarchy()) found = object.GetComponent<T>();
        });
        return found;
    }
};

class DontDestroy : public engine::Component {
public:
    void OnStart() override { Object().OwnerScene().KeepAcrossLoads(Object()); }
};

}  // namespace foundation
