// Fills the Inject members of scene components from their types: a value bound for the type, a
// default the shop hands over (the current shop room), a component of the current entity, or a
// module. It remembers every filled member, so a value bound later reaches them.
#pragma once

#include "engine/core/Object.h"
#include "engine/types/Type.h"

#include <functional>
#include <memory>
#include <typeindex>

namespace framework {

class Entity;
class GameBehaviour;

namespace ViewContext {

std::shared_ptr<engine::Object> Get(std::type_index type);
template <class T>
std::shared_ptr<T> Get() {
    return std::dynamic_pointer_cast<T>(Get(typeid(T)));
}
void Inject(GameBehaviour* obj);
void DeInject(GameBehaviour* obj);
void Bind(std::shared_ptr<engine::Object> value);
// The value of a type when nothing is bound for it (the shop sets the current shop room).
void SetDefault(std::type_index type, std::function<std::shared_ptr<engine::Object>()> value);
// The entity whose components are injected by their exact class.
void SetCurrentEntity(std::function<std::shared_ptr<Entity>()> entity);

}  // namespace ViewContext
}  // namespace framework
