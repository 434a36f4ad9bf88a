/*
 * Connects one object to the event manager from the listeners described for its class. Register
 * looks up the object's type, takes the cached list for it and adds each entry, noting the
 * dispatchers used; DeRegister visits just those dispatchers.
 */
#include "framework/events/EventRegister.h"

#include "framework/events/EventManager.h"

#include <algorithm>
#include <unordered_map>

namespace framework {
namespace {

struct ListenerCache {
    std::unordered_map<const engine::TypeInfo*, std::vector<const engine::ListenInfo*>> maps;
};

}  // namespace

const std::vector<const engine::ListenInfo*>& EventRegister::ListenersOf(
    const engine::TypeInfo& type) {
    auto& cache = engine::Runtime::Current().Service<ListenerCache>().maps;
    auto it = cache.find(&type);
    if (it != cache.end()) return it->second;
    std::vector<const engine::ListenInfo*> found;
    for (const engine::TypeInfo* level = &type; level; level = level->base) {
        // The cache holds pointers into each class's listens, so those containers must not change
        // once a class has been looked up here.
        for (const auto& listen : level->listens) found.push_back(&listen);
    }
    return cache.emplace(&type, std::move(found)).first->second;
}

void EventRegister::Register() {
    // A second Register without a DeRegister between them does nothing; otherwise each listener
    // would be added twice and called twice per event.
    if (isRegister_ || !listener_) return;
    isRegister_ = true;
    const engine::TypeInfo* type = engine::Runtime::Current().Types().TypeOf(*listener_);
    if (!type) return;
    for (const engine::ListenInfo* info : ListenersOf(*type)) AddListener(*info);
}

void EventRegister::AddListener(const engine::ListenInfo& info) {
    EventManager& events = EventManager::Instance();
    EventDispatcher* dispatcher = nullptr;
    if (info.allOf) {
        dispatcher = &events.GetDispatcher(info.allOf);
        // One entry is added per value of the enumeration, so an enumeration with three values
        // gives three entries, all in the same dispatcher.
        for (const auto& [name, value] : info.allOf->values) {
            dispatcher->AddListener(engine::EventKey{info.allOf, value, {}}, listener_, info.method,
                                    info.invoke, info.priority);
        }
    } else {
        dispatcher = &events.GetDispatcher(info.key.type);
        dispatcher->AddListener(info.key, listener_, info.method, info.invoke, info.priority);
    }
    if (std::find(registered_.begin(), registered_.end(), dispatcher) == registered_.end()) {
        registered_.push_back(dispatcher);
    }
}

void EventRegister::DeRegister() {
    isRegister_ = false;
    // Removal goes by object, so listeners the object added to these dispatchers by other means go
    // as well.
    for (EventDispatcher* dispatcher : registered_) dispatcher->RemoveAllListener(listener_);
    registered_.clear();
}

}  // namespace framework
