// A private event bus: its own dispatchers, apart from the event manager's, with the same rules
// (priorities, consuming listeners, fitted arguments). Every live EventListener of the run is
// also in one list, so that DispatchAllListener reaches them all, in order of creation.
#pragma once

#include "framework/events/EventManager.h"

#include <any>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace framework {

class EventListener {
public:
    EventListener();
    // Disposes it.
    ~EventListener();
    EventListener(const EventListener&) = delete;
    EventListener& operator=(const EventListener&) = delete;

    // Leaves the run's list; its dispatchers stay as they are.
    void Dispose();
    bool Disposed() const { return disposed_; }

    EventDispatcher& GetDispatcher(const engine::EnumInfo* keyType);
    template <class E>
    EventDispatcher& GetDispatcher() {
        if constexpr (std::is_enum_v<E>) {
            return GetDispatcher(&EventManager::EnumOf<E>());
        } else {
            return GetDispatcher(nullptr);
        }
    }

    template <class E>
    void AddListener(E type, engine::Object* obj, std::string_view methodName, int priority = 0) {
        GetDispatcher<E>().AddListener(KeyOf(type), obj, methodName, priority);
    }
    template <class E>
    void AddListener(E type, std::function<std::any(const engine::Args&)> call, int priority = 0) {
        GetDispatcher<E>().AddListener(KeyOf(type), std::move(call), priority);
    }
    template <class E>
    void RemoveListener(E type, engine::Object* obj, std::string_view name) {
        GetDispatcher<E>().RemoveListenner(KeyOf(type), obj, name);
    }
    template <class E>
    void Dispatch(E type, const engine::Args& args = {}) {
        GetDispatcher<E>().Dispatch(KeyOf(type), args);
    }

    // Dispatch on every live EventListener in order of creation; a listener that answers true
    // stops only its own EventListener's dispatch. Making or disposing an EventListener during
    // the walk throws std::logic_error.
    template <class E>
    static void DispatchAllListener(E type, const engine::Args& args = {}) {
        WalkAll([&](EventListener& listener) { listener.Dispatch(type, args); });
    }
    static size_t LiveCount();

private:
    template <class E>
    static engine::EventKey KeyOf(E type) {
        if constexpr (std::is_enum_v<E>) {
            return EventManager::KeyOf(type);
        } else {
            return EventManager::KeyOf(std::string_view(type));
        }
    }
    static void WalkAll(const std::function<void(EventListener&)>& visit);

    std::vector<std::unique_ptr<EventDispatcher>> dispatchers_;
    bool disposed_ = false;
};

}  // namespace framework
