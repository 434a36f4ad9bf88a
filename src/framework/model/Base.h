// The root of the game's model objects (everything that is not a scene component): short ways to
// reach tables, modules and the event bus.
#pragma once

#include "framework/events/EventManager.h"

#include "engine/core/Object.h"
#include "engine/types/Args.h"

#include <memory>
#include <string_view>

namespace framework {

class Base : public engine::Object {
public:
    static void Describe(engine::Type<Base>&) {}

    // Defined in ConfigManager.h and ModuleManager.h.
    template <class T>
    static std::shared_ptr<T> GetConfig();
    template <class T>
    static std::shared_ptr<T> GetModule();

    template <class E>
    void AddListener(E type, std::string_view name) {
        EventManager::Instance().GetDispatcher<E>().AddListener(EventManager::KeyOf(type), this,
                                                                name, 0);
    }
    template <class E>
    void RemoveListener(E type, std::string_view name) {
        EventManager::Instance().GetDispatcher<E>().RemoveListenner(EventManager::KeyOf(type), this,
                                                                    name);
    }
    template <class E>
    static void Dispatch(E type, const engine::Args& args = {}) {
        EventManager::Instance().Dispatch(type, args);
    }
};

}  // namespace framework
