// Sends one callback to the handler components of an object, or of the nearest object at or above
// it that has one. An exception out of a handler is logged and the other handlers still run.
#pragma once

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"

#include <exception>

namespace engine::Events {

template <class H>
H* LiveHandler(Component& component) {
    if (!component.Alive() || !component.IsActiveAndEnabled()) return nullptr;
    return dynamic_cast<H*>(&component);
}

template <class H>
bool HasHandler(const SceneObject& object) {
    for (const auto& component : object.Components()) {
        if (LiveHandler<H>(*component)) return true;
    }
    return false;
}

// The nearest object at or above start with a live handler of kind H, or nullptr.
template <class H>
SceneObject* HandlerAtOrAbove(SceneObject* start) {
    for (SceneObject* o = start; o; o = o->Parent()) {
        if (o->Alive() && HasHandler<H>(*o)) return o;
    }
    return nullptr;
}

// Calls call(handler) on every live handler of kind H on target. True when there was one.
template <class H, class F>
bool Execute(SceneObject* target, F&& call) {
    if (!target || !target->Alive()) return false;
    bool any = false;
    // By index: a handler may add components while it runs.
    for (size_t i = 0; i < target->Components().size(); ++i) {
        H* handler = LiveHandler<H>(*target->Components()[i]);
        if (!handler) continue;
        any = true;
        try {
            call(*handler);
        } catch (const std::exception& error) {
            Log::Error("pointer event on {}: {}", target->Path(), error.what());
        }
    }
    return any;
}

// Sends to the nearest handler at or above start; returns the object that took it.
template <class H, class F>
SceneObject* ExecuteHierarchy(SceneObject* start, F&& call) {
    SceneObject* target = HandlerAtOrAbove<H>(start);
    if (target) Execute<H>(target, call);
    return target;
}

}  // namespace engine::Events
