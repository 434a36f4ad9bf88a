/*
 * Stores listeners per key, calls them, and resolves event names given as text. Adding a listener
 * only appends it and marks the key's list unsorted; the next Dispatch sorts the list and calls
 * from a copy, so listeners may add or remove others meanwhile. The AddListener forms all end in
 * the one that takes an Invoker. EventItem turns its two names into a key and reaches the matching
 * dispatcher through EventManager.
 */
#include "framework/events/EventManager.h"

#include "framework/core/ProfilerSample.h"
#include "framework/core/TimeManager.h"
#include "framework/core/TypeExtend.h"

#include <algorithm>
#include <stdexcept>

namespace framework {

const engine::MethodInfo* EventDispatcher::GetMethodInfo(const engine::Object& obj,
                                                         std::string_view name) {
    const engine::TypeInfo* type = engine::Runtime::Current().Types().TypeOf(obj);
    return type ? type->FindMethod(name) : nullptr;
}

void EventDispatcher::AddListener(const engine::EventKey& type, engine::Object* obj,
                                  std::string method, engine::Invoker invoke, int priority) {
    auto entry = std::make_shared<EventData>();
    entry->id = nextId_++;
    entry->type = type;
    // Both start as the same pointer, but Dispatch compares them: an empty obj beside a set target
    // means the object was destroyed, while a free function has neither.
    entry->obj = obj;
    entry->target = obj;
    entry->priority = priority;
    entry->method = std::move(method);
    entry->invoke = std::move(invoke);
    EventList& list = events_[Key(type)];
    list.events.push_back(std::move(entry));
    list.needSort = true;
}

void EventDispatcher::AddListener(const engine::EventKey& type, engine::Object* obj,
                                  std::string_view methodName, int priority) {
    const engine::MethodInfo* method = obj ? GetMethodInfo(*obj, methodName) : nullptr;
    if (!method) {
        throw std::invalid_argument("no listener method named " + std::string(methodName));
    }
    AddListener(type, obj, std::string(methodName), method->invoke, priority);
}

void EventDispatcher::AddListener(const engine::EventKey& type,
                                  std::function<std::any(const engine::Args&)> call, int priority) {
    AddListener(
        type, nullptr, "",
        [call = std::move(call)](void*, const engine::Args& args) { return call(args); }, priority);
}

void EventDispatcher::RemoveListenner(const engine::EventKey& type, const engine::Object* obj,
                                      std::string_view methodName) {
    auto it = events_.find(Key(type));
    // Free functions are stored with a null target, so a null obj would match them; it is turned
    // away here and in RemoveAllListener.
    if (it == events_.end() || !obj) return;
    auto& list = it->second.events;
    // Going backwards keeps the indexes still to be visited valid after an erase, and one call
    // removes every duplicate registration.
    for (size_t i = list.size(); i-- > 0;) {
        if (list[i]->target == obj && list[i]->method == methodName) list.erase(list.begin() + i);
    }
}

void EventDispatcher::RemoveAllListener(const engine::Object* obj) {
    if (!obj) return;
    for (auto& [key, list] : events_) {
        std::erase_if(list.events, [obj](const auto& entry) { return entry->target == obj; });
    }
}

size_t EventDispatcher::ListenerCount(const engine::EventKey& type) const {
    auto it = events_.find(Key(type));
    return it == events_.end() ? 0 : it->second.events.size();
}

std::string EventDispatcher::KeyText(const engine::EventKey& type) const {
    if (type.IsText()) return type.text;
    std::string_view name = type.type->NameOf(type.value);
    return name.empty() ? std::to_string(type.value) : std::string(name);
}

void EventDispatcher::Dispatch(const engine::EventKey& type, const engine::Args& args) {
    auto it = events_.find(Key(type));
    if (it == events_.end()) return;
    EventList& list = it->second;
    TimeManager& clock = TimeManager::Instance();
    clock.StartWatch();
    auto stop = [&] { clock.StopWatch(KeyText(type), 100); };
    try {
        // The stable sort keeps the order of adding among equals: A, B and C added with priorities
        // 0, 5 and 5 run as B, C, A.
        if (list.needSort) {
            std::stable_sort(
                list.events.begin(), list.events.end(),
                [](const auto& a, const auto& b) { return a->priority > b->priority; });
            list.needSort = false;
        }
        // The copy shares the entries, so a listener removed during this run still gets its turn
        // while its object lives, and one added now is not called by this run.
        auto snapshot = list.events;
        for (const auto& entry : snapshot) {
            if (entry->target && !entry->obj) {
                // Matched by id because earlier calls may have changed the list, so positions in
                // the copy no longer fit it.
                std::erase_if(list.events, [&](const auto& e) { return e->id == entry->id; });
                continue;
            }
            ProfilerSample::BeginSample(entry->method);
            std::any result = entry->invoke(entry->target, args);
            ProfilerSample::EndSample();
            // The pointer form of any_cast gives null for an empty result or another type, so only
            // a bool that is true ends the loop.
            if (const bool* consumed = std::any_cast<bool>(&result); consumed && *consumed) break;
        }
    } catch (...) {
        stop();
        throw;
    }
    stop();
}

EventDispatcher& EventManager::GetDispatcher(const engine::EnumInfo* keyType) {
    for (auto& dispatcher : dispatchers_) {
        if (dispatcher->KeyType() == keyType) return *dispatcher;
    }
    // Each dispatcher has its own allocation, so references handed out, and the pointers
    // EventRegister keeps, stay valid when the vector grows.
    dispatchers_.push_back(std::make_unique<EventDispatcher>(keyType));
    return *dispatchers_.back();
}

void EventManager::RemoveEverywhere(const engine::Object* obj) {
    for (auto& dispatcher : dispatchers_) dispatcher->RemoveAllListener(obj);
}

const engine::EnumInfo* EventItem::Type() {
    if (!type_) type_ = TypeExtend::GetEnumTypeByName(type);
    return type_;
}

engine::EventKey EventItem::Value() {
    const engine::EnumInfo* info = Type();
    if (!info) throw std::invalid_argument("unknown event type " + type);
    // Only a successful parse is kept: a failed name is tried again on the next call, and changing
    // value after a success has no effect.
    if (!value_) {
        value_ = info->Parse(value);
        if (!value_) throw std::invalid_argument("unknown event " + type + "." + value);
    }
    return engine::EventKey{info, *value_, {}};
}

void EventItem::Dispatch(const engine::Args& args) {
    engine::EventKey key = Value();
    EventManager::Instance().GetDispatcher(key.type).Dispatch(key, args);
}

}  // namespace framework
