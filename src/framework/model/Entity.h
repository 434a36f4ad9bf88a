// An entity is a saved model object made of components, at most one per exact class, each
// reachable by its class. Components register their listeners when they are attached to their
// entity and deregister when disposed. The table keeps the order of adding, or after a load the
// saved order ("components").
#pragma once

#include "framework/core/Singleton.h"
#include "framework/events/EventRegister.h"
#include "framework/save/SerializableObject.h"

#include <memory>
#include <typeindex>
#include <utility>
#include <vector>

namespace framework {

class IObject {
public:
    virtual ~IObject() = default;
};

class Entity;

class EntityComponent : public SerializableObject, public IObject {
public:
    static void Describe(engine::Type<EntityComponent>& type) { type.Base<SerializableObject>(); }

    virtual void Update(float deltaTime) { (void)deltaTime; }
    // Subclasses call this first, then look up their modules and siblings.
    virtual void Init(Entity* parent);
    virtual void Dispose();

    bool IsDispos() const { return isDispos_; }
    Entity* Parent() const { return parent_; }
    template <class T>
    std::shared_ptr<T> GetCom() const;

private:
    Entity* parent_ = nullptr;
    bool isDispos_ = false;
    std::unique_ptr<EventRegister> eventRegister_;
};

class Entity : public SerializableObject, public IObject {
public:
    static void Describe(engine::Type<Entity>& type);

    virtual void Init();
    // Subclasses add their components here with AddComponent.
    virtual void InitComponents() {}
    virtual void Update(float deltaTime);
    virtual void Dispose();

    template <class T>
    std::shared_ptr<T> AddComponent() {
        if (Find(typeid(T))) return std::static_pointer_cast<T>(*Find(typeid(T)));
        Guard();
        auto made = std::make_shared<T>();
        made->Init(this);
        components_.emplace_back(typeid(T), made);
        return made;
    }
    template <class T>
    void RemoveComponent() {
        RemoveComponent(typeid(T));
    }
    void RemoveComponent(std::type_index type);
    // Attaches a component that has no parent yet before handing it out.
    std::shared_ptr<EntityComponent> GetComponent(std::type_index type);
    template <class T>
    std::shared_ptr<T> GetComponent() {
        // A component is kept under its own type, so the one found is a T.
        return std::static_pointer_cast<T>(GetComponent(typeid(T)));
    }
    std::vector<std::shared_ptr<EntityComponent>> GetComponents();

    void OnSerialize() override;
    void OnDeSerialized() override;

    // The saved form of the table.
    std::vector<std::shared_ptr<EntityComponent>> coms;

private:
    std::shared_ptr<EntityComponent>* Find(std::type_index type);
    void Guard() const;

    std::vector<std::pair<std::type_index, std::shared_ptr<EntityComponent>>> components_;
    int walking_ = 0;
};

template <class T>
std::shared_ptr<T> EntityComponent::GetCom() const {
    return parent_ ? parent_->GetComponent<T>() : nullptr;
}

// A registry of entities that the game does not use.
class EntityManager : public Singleton<EntityManager> {
public:
    void AddEntity(std::shared_ptr<Entity> entity) { entities.push_back(std::move(entity)); }
    template <class T>
    std::shared_ptr<T> CreatEntity() {
        return std::make_shared<T>();
    }
    std::vector<std::shared_ptr<Entity>> entities;
};

}  // namespace framework
