/*
 * Keeps the active state of an object tree in step and manages the components on each object. An
 * object is active in the hierarchy when its own flag and those of its ancestors are set; a change
 * is worked out here for the whole subtree and the affected components are handed to the Scene to
 * activate or deactivate. Active changes and added components are also announced through Reshaped.
 */
#include "engine/scene/SceneObject.h"

#include "engine/scene/Scene.h"
#include "engine/types/TypeRegistry.h"

namespace engine {

SceneObject::SceneObject(Scene& scene, std::string name)
    : scene_(&scene), name_(std::move(name)), transform_(*this) {}

SceneObject::~SceneObject() = default;

void SceneObject::SetActive(bool active) {
    if (!Alive() || activeSelf_ == active) return;
    activeSelf_ = active;
    const bool parentActive = parent_ ? parent_->activeInHierarchy_ : true;
    // Under an inactive parent nothing is shown or hidden yet, but the subtree is another one
    // once the parent comes back; under an active one UpdateActiveInHierarchy marks the change.
    if (!parentActive) scene_->Reshaped(this);
    UpdateActiveInHierarchy(parentActive);
}

void SceneObject::UpdateActiveInHierarchy(bool parentActive) {
    const bool now = parentActive && activeSelf_;
    if (now == activeInHierarchy_) return;
    scene_->Reshaped(this);
    std::vector<Component*> changed;
    std::vector<SceneObject*> stack{this};
    // A parent is popped before its children, so they read its new state. Where the state does not
    // change, the branch below is skipped: it was inactive through another flag and stays so.
    // Children are pushed in reverse to be visited in sibling order.
    while (!stack.empty()) {
        SceneObject* o = stack.back();
        stack.pop_back();
        const bool parentNow = o == this ? parentActive : o->parent_->activeInHierarchy_;
        const bool state = parentNow && o->activeSelf_;
        if (state == o->activeInHierarchy_) continue;
        o->activeInHierarchy_ = state;
        for (auto& c : o->components_) {
            if (c->Alive()) changed.push_back(c.get());
        }
        for (auto it = o->children_.rbegin(); it != o->children_.rend(); ++it) stack.push_back(*it);
    }
    // The components are gathered first and handed over only now, so that a callback that changes
    // the tree cannot disturb the walk.
    if (now) {
        scene_->ActivateComponents(changed);
    } else {
        scene_->DeactivateComponents(changed);
    }
}

std::string SceneObject::Path() const {
    std::string path = name_;
    for (const SceneObject* o = parent_; o; o = o->parent_) path = o->name_ + "/" + path;
    return path;
}

Component* SceneObject::AddComponent(const TypeInfo& type) {
    if (!type.isComponent || !type.create) return nullptr;
    std::unique_ptr<Object> made = type.create();
    // The cast from Object holds because isComponent was checked above.
    std::unique_ptr<Component> component(static_cast<Component*>(made.release()));
    component->SetClassInfo(&type);
    return AddComponent(std::move(component), type.hooks);
}

Component* SceneObject::AddComponent(std::unique_ptr<Component> component, uint32_t hooks) {
    Component* raw = component.get();
    raw->object_ = this;
    raw->transform_ = &transform_;
    raw->hooks_ = hooks;
    if (!raw->ClassInfo()) raw->SetClassInfo(scene_->Registry().Find(typeid(*raw)));
    components_.push_back(std::move(component));
    scene_->Reshaped(this);
    if (activeInHierarchy_) {
        std::vector<Component*> one{raw};
        scene_->ActivateComponents(one);
    }
    return raw;
}

Component* SceneObject::GetComponent(const TypeInfo& type) const {
    for (const auto& c : components_) {
        if (c->Alive() && c->ClassInfo() && c->ClassInfo()->IsA(&type)) return c.get();
    }
    return nullptr;
}

void SceneObject::RemoveComponent(Component* component) {
    if (component) scene_->Destroy(*component);
}

bool SceneObject::SendMessage(std::string_view method, const Args& args) {
    bool any = false;
    // Goes by index because a called method may add a component, which can move the vector's
    // storage; one added this way is reached too.
    for (size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        if (c->Alive() && c->Call(method, args)) any = true;
    }
    return any;
}

void SceneObject::BroadcastMessage(std::string_view method, const Args& args) {
    if (!activeInHierarchy_) return;
    SendMessage(method, args);
    // Walks a copy, as a handler may add, remove or reorder children.
    auto children = children_;
    for (SceneObject* child : children) {
        if (child->Alive()) child->BroadcastMessage(method, args);
    }
}

}  // namespace engine
