/*
 * Keeps an entity's components in a vector keyed by exact class and takes them through attaching,
 * updating, disposal and saving. A component with a null parent counts as not yet attached, as
 * after a load, and both Init and GetComponent attach it when they meet it. While Init or Update
 * walks the table, walking_ is above zero and Guard refuses additions and removals. A save copies
 * the table into coms, and a load merges coms back into it.
 */
#include "framework/model/Entity.h"

#include "framework/save/Archive.h"

#include <stdexcept>

namespace framework {

void EntityComponent::Init(Entity* parent) {
    // Set before the listeners register: a lookup that met a null parent in the meantime would run
    // Init a second time.
    parent_ = parent;
    eventRegister_ = std::make_unique<EventRegister>(this);
    eventRegister_->Register();
}

void EntityComponent::Dispose() {
    isDispos_ = true;
    if (eventRegister_) eventRegister_->DeRegister();
}

void Entity::Describe(engine::Type<Entity>& type) {
    type.Base<SerializableObject>();
    type.Serialize("components", &Entity::coms);
}

// The result points into components_, so adding or erasing an entry makes it stale.
std::shared_ptr<EntityComponent>* Entity::Find(std::type_index type) {
    for (auto& [key, component] : components_) {
        if (key == type) return &component;
    }
    return nullptr;
}

void Entity::Guard() const {
    if (walking_ > 0) throw std::logic_error("components changed while the entity walks them");
}

void Entity::Init() {
    InitComponents();
    ++walking_;
    try {
        for (size_t i = 0; i < components_.size(); ++i) {
            auto& component = components_[i].second;
            if (component && !component->Parent()) component->Init(this);
        }
    } catch (...) {
        // Lowered on an error too, otherwise Guard would refuse every later change.
        --walking_;
        throw;
    }
    --walking_;
}

void Entity::Update(float deltaTime) {
    ++walking_;
    try {
        for (size_t i = 0; i < components_.size(); ++i) {
            if (components_[i].second) components_[i].second->Update(deltaTime);
        }
    } catch (...) {
        --walking_;
        throw;
    }
    --walking_;
}

void Entity::RemoveComponent(std::type_index type) {
    auto* slot = Find(type);
    if (!slot) return;
    Guard();
    if (*slot) (*slot)->Dispose();
    std::erase_if(components_, [&](const auto& entry) { return entry.first == type; });
}

std::shared_ptr<EntityComponent> Entity::GetComponent(std::type_index type) {
    auto* slot = Find(type);
    if (!slot || !*slot) return nullptr;
    // Copied out first, because Init may add siblings, and a reallocation of components_ would
    // leave slot dangling.
    auto component = *slot;
    if (!component->Parent()) component->Init(this);
    return component;
}

std::vector<std::shared_ptr<EntityComponent>> Entity::GetComponents() {
    // The classes are collected up front, since GetComponent may run an Init that grows the table
    // during the loop.
    std::vector<std::type_index> types;
    for (const auto& entry : components_) types.push_back(entry.first);
    std::vector<std::shared_ptr<EntityComponent>> result;
    for (auto type : types) result.push_back(GetComponent(type));
    return result;
}

void Entity::Dispose() {
    for (auto& component : GetComponents()) {
        if (!component) continue;
        component->Dispose();
        std::type_index type = typeid(*component);
        std::erase_if(components_, [&](const auto& entry) { return entry.first == type; });
    }
}

void Entity::OnSerialize() {
    SerializableObject::OnSerialize();
    coms.clear();
    for (const auto& entry : components_) {
        if (entry.second) coms.push_back(entry.second);
    }
}

void Entity::OnDeSerialized() {
    SerializableObject::OnDeSerialized();
    for (const auto& component : coms) {
        if (!component) continue;
        // The run-time class is the key, matching the typeid(T) that AddComponent uses, so typed
        // lookups find loaded components.
        std::type_index type = typeid(*component);
        if (auto* slot = Find(type)) {
            *slot = component;
        } else {
            components_.emplace_back(type, component);
        }
    }
}

}  // namespace framework
