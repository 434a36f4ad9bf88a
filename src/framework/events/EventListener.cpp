/*
 * Keeps one list per Runtime, which construction joins and Dispose or destruction leaves, and
 * walks it for a broadcast. A flag stored beside the list marks a walk in progress; the
 * constructor and Dispose check it before they change anything, so a refused call leaves the list
 * as it was.
 */
#include "framework/events/EventListener.h"

#include "engine/Runtime.h"

#include <algorithm>
#include <stdexcept>

namespace framework {
namespace {

struct AllListeners {
    std::vector<EventListener*> list;
    bool walking = false;
};

AllListeners& All() { return engine::Runtime::Current().Service<AllListeners>(); }

void RefuseDuringWalk(const AllListeners& all) {
    if (all.walking) {
        throw std::logic_error("EventListener objects cannot come or go while all are dispatched");
    }
}

}  // namespace

EventListener::EventListener() {
    AllListeners& all = All();
    RefuseDuringWalk(all);
    all.list.push_back(this);
}

// The list belongs to the Runtime, so a listener that outlives the Runtime must not ask for it.
EventListener::~EventListener() {
    if (disposed_ || !engine::Runtime::Exists()) return;
    std::erase(All().list, this);
}

void EventListener::Dispose() {
    if (disposed_) return;
    AllListeners& all = All();
    RefuseDuringWalk(all);
    std::erase(all.list, this);
    disposed_ = true;
}

EventDispatcher& EventListener::GetDispatcher(const engine::EnumInfo* keyType) {
    for (auto& dispatcher : dispatchers_) {
        if (dispatcher->KeyType() == keyType) return *dispatcher;
    }
    dispatchers_.push_back(std::make_unique<EventDispatcher>(keyType));
    return *dispatchers_.back();
}

void EventListener::WalkAll(const std::function<void(EventListener&)>& visit) {
    AllListeners& all = All();
    all.walking = true;
    try {
        for (EventListener* listener : all.list) visit(*listener);
    } catch (...) {
        all.walking = false;
        throw;
    }
    all.walking = false;
}

size_t EventListener::LiveCount() { return All().list.size(); }

}  // namespace framework
