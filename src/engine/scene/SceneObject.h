// A named thing in a scene: a transform, an active flag, a layer and tag, and components that give
// it its abilities. The scene owns every object; everything else holds a Ref.
#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"
#include "engine/types/Args.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Scene;
class TypeInfo;

class SceneObject final : public engine::Object {
public:
    SceneObject(Scene& scene, std::string name);
    ~SceneObject() override;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    int Layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    // An identity that the playtest and tests can address ("id:SnackbarItem2"); empty by default.
    const std::string& Identity() const { return identity_; }
    void SetIdentity(std::string identity) { identity_ = std::move(identity); }

    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    engine::Transform& Transform() { return transform_; }
    const engine::Transform& Transform() const { return transform_; }
    SceneObject* Parent() const { return parent_; }
    const std::vector<SceneObject*>& Children() const { return children_; }
    Scene& OwnerScene() const { return *scene_; }
    // The path of names from the root, joined by '/'.
    std::string Path() const;

    template <class T>
    T* AddComponent();
    Component* AddComponent(const TypeInfo& type);
    // Takes a component made elsewhere (the scene loader and cloning use this).
    Component* AddComponent(std::unique_ptr<Component> component, uint32_t hooks);

    template <class T>
    T* GetComponent() const;
    Component* GetComponent(const TypeInfo& type) const;
    template <class T>
    void GetComponents(std::vector<T*>& out) const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }
    // Destroys one component at the end of the frame.
    void RemoveComponent(Component* component);

    // Calls the named described method on every component that has it. True when any had it.
    bool SendMessage(std::string_view method, const Args& args = {});
    // The same for this object and every active object below it.
    void BroadcastMessage(std::string_view method, const Args& args = {});

private:
    friend class Scene;
    friend class engine::Transform;

    void UpdateActiveInHierarchy(bool parentActive);

    Scene* scene_;
    std::string name_;
    std::string tag_ = "Untagged";
    std::string identity_;
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool destroyQueued_ = false;
    size_t sceneIndex_ = 0;
    engine::Transform transform_;
    SceneObject* parent_ = nullptr;
    std::vector<SceneObject*> children_;
    std::vector<std::unique_ptr<Component>> components_;
};

template <class T>
T* SceneObject::AddComponent() {
    auto component = std::make_unique<T>();
    T* raw = component.get();
    AddComponent(std::move(component), HooksOf<T>());
    return raw;
}

template <class T>
T* SceneObject::GetComponent() const {
    for (const auto& c : components_) {
        if (c->Alive()) {
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        }
    }
    return nullptr;
}

template <class T>
void SceneObject::GetComponents(std::vector<T*>& out) const {
    for (const auto& c : components_) {
        if (c->Alive()) {
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        }
    }
}

template <class T>
T* SceneObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* own = GetComponent<T>()) return own;
    for (SceneObject* child : children_) {
        if (T* found = child->GetComponentInChildren<T>(includeInactive)) return found;
    }
    return nullptr;
}

template <class T>
void SceneObject::GetComponentsInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return;
    GetComponents(out);
    for (SceneObject* child : children_) child->GetComponentsInChildren(out, includeInactive);
}

template <class T>
T* SceneObject::GetComponentInParent() const {
    for (const SceneObject* o = this; o; o = o->parent_) {
        if (T* found = o->GetComponent<T>()) return found;
    }
    return nullptr;
}

template <class T>
T* Component::GetComponent() const {
    return object_->GetComponent<T>();
}

}  // namespace engine
