// One live component of a class for the run, reached through Ins(): the registered one, else one
// found in the scene, else a new one on an object of its own that survives scene loads. The table
// belongs to the run, so a second run starts with none.
#pragma once

#include "engine/Runtime.h"
#include "engine/scene/Component.h"

#include <typeindex>
#include <unordered_map>

namespace kit {
namespace detail {

struct SingletonTable {
    std::unordered_map<std::type_index, engine::Ref<engine::Component>> live;
};

}  // namespace detail

template <class T>
class ComponentSingleton : public engine::Component {
public:
    static T* Ins() {
        engine::Runtime& run = engine::Runtime::Current();
        auto& table = run.Service<detail::SingletonTable>();
        auto& slot = table.live[typeid(T)];
        if (auto* live = dynamic_cast<T*>(slot.TryGet())) return live;
        T* found = nullptr;
        run.World().ForEachObject([&found](engine::SceneObject& object) {
            if (!found) found = object.GetComponent<T>();
        });
        if (!found) {
            const engine::TypeInfo* info = run.Types().Find<T>();
            engine::SceneObject& holder = run.World().CreateObject(info ? info->name : "Singleton");
            run.World().KeepAcrossLoads(holder);
            found = holder.AddComponent<T>();
        }
        slot = found;
        return found;
    }
    static bool Exists() {
        if (!engine::Runtime::Exists()) return false;
        auto* table = engine::Runtime::Current().FindService<detail::SingletonTable>();
        if (!table) return false;
        auto it = table->live.find(typeid(T));
        return it != table->live.end() && it->second;
    }
};

}  // namespace kit
