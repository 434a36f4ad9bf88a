/*
 * Fills the members that components declare for injection with values looked up by type. Inject
 * walks a component's described members, records each one and sets those for which Get finds a
 * value; DeInject drops the records. Bind stores a value under its type and, when it replaces
 * another, passes it to the recorded members. All of this lives in one State service of the
 * current runtime.
 */
#include "framework/behaviour/ViewContext.h"

#include "framework/behaviour/GameBehaviour.h"
#include "framework/model/Entity.h"
#include "framework/model/ModuleManager.h"

#include "engine/Runtime.h"

#include <map>
#include <vector>

namespace framework::ViewContext {
namespace {

// Holds a plain pointer to the component, so DeInject has to run before that component is
// destroyed.
struct InjectInfo {
    const engine::InjectInfo* propertyInfo;
    GameBehaviour* obj;
};

// Bound values live in map. A defaultMap function is called on each lookup that reaches it, and
// its result is not kept here.
struct State {
    std::map<std::type_index, std::shared_ptr<engine::Object>> map;
    std::map<std::type_index, std::vector<InjectInfo>> injectInfos;
    std::map<std::type_index, std::function<std::shared_ptr<engine::Object>()>> defaultMap;
    std::function<std::shared_ptr<Entity>()> entity;
};

State& Context() { return engine::Runtime::Current().Service<State>(); }

}  // namespace

// The first match wins: a bound value, then a default, then a component of the current entity,
// then a module. A default that answers null ends the search as well.
std::shared_ptr<engine::Object> Get(std::type_index type) {
    State& state = Context();
    if (auto it = state.map.find(type); it != state.map.end()) return it->second;
    if (auto it = state.defaultMap.find(type); it != state.defaultMap.end()) return it->second();
    auto& types = engine::Runtime::Current().Types();
    const engine::TypeInfo* info = types.Find(type);
    if (!info) return nullptr;
    const engine::TypeInfo* component = types.Find<EntityComponent>();
    // EntityComponent itself is excluded, as are plain Module requests below: only derived types
    // lead to a lookup.
    if (info != component && info->IsA(component)) {
        auto entity = state.entity ? state.entity() : nullptr;
        return entity ? entity->GetComponent(type) : nullptr;
    }
    const engine::TypeInfo* module = types.Find<Module>();
    if (info != module && info->IsA(module)) return ModuleManager::Instance().GetModule(type);
    return nullptr;
}

void Inject(GameBehaviour* obj) {
    const engine::TypeInfo* type = engine::Runtime::Current().Types().TypeOf(*obj);
    State& state = Context();
    // Climbs from the object's own type through its bases, so inherited members are filled too.
    for (const engine::TypeInfo* level = type; level; level = level->base) {
        for (const auto& property : level->injects) {
            // Recorded even when no value is found, in which case the member is left as it was.
            state.injectInfos[property.type].push_back(InjectInfo{&property, obj});
            if (auto value = Get(property.type)) property.set(engine::SelfOf(obj), value);
        }
    }
}

void DeInject(GameBehaviour* obj) {
    for (auto& [type, list] : Context().injectInfos) {
        std::erase_if(list, [obj](const InjectInfo& info) { return info.obj == obj; });
    }
}

void Bind(std::shared_ptr<engine::Object> value) {
    if (!value) return;
    State& state = Context();
    // The key is the object's run-time class, so a member declared with a base type is not matched
    // by it.
    std::type_index type = typeid(*value);
    auto held = state.map.find(type);
    // Binding the same object again, or the first of its type, sets no members.
    if (held != state.map.end() && held->second != value) {
        for (const auto& info : state.injectInfos[type]) {
            info.propertyInfo->set(engine::SelfOf(info.obj), value);
        }
    }
    // Moved last because the loop above still needs value.
    state.map[type] = std::move(value);
}

// A later call for the same type replaces the earlier function. It must be callable, since Get
// calls it without a test.
void SetDefault(std::type_index type, std::function<std::shared_ptr<engine::Object>()> value) {
    Context().defaultMap[type] = std::move(value);
}

void SetCurrentEntity(std::function<std::shared_ptr<Entity>()> entity) {
    Context().entity = std::move(entity);
}

}  // namespace framework::ViewContext
