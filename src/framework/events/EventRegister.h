// Adds an object's described listeners (Listen and ListenAll in its class's Describe, and its
// bases') to the event manager, remembers the dispatchers it touched and removes everything again
// on DeRegister. The listeners of a class are collected once per run.
#pragma once

#include "engine/core/Object.h"
#include "engine/types/Type.h"

#include <map>
#include <vector>

namespace framework {

class EventDispatcher;

class EventRegister {
public:
    explicit EventRegister(engine::Object* listener) : listener_(listener) {}

    void Register();
    void DeRegister();
    bool IsRegistered() const { return isRegister_; }
    engine::Object* Listener() const { return listener_; }

    // The listeners of a class and of its bases, own first.
    static const std::vector<const engine::ListenInfo*>& ListenersOf(const engine::TypeInfo& type);

private:
    void AddListener(const engine::ListenInfo& info);

    engine::Object* listener_;
    bool isRegister_ = false;
    std::vector<EventDispatcher*> registered_;
};

}  // namespace framework
