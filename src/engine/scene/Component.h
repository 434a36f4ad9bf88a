// The base of every behaviour attached to a scene object. The scene calls the hooks below; a frame
// visits only the components whose class overrides a per-frame hook.
#pragma once

#include "engine/core/Object.h"
#include "engine/types/Args.h"

#include <cstdint>
#include <string_view>

namespace engine {

class SceneObject;
class Transform;
class Routine;
class RoutineHandle;

enum Hooks : uint32_t {
    HookFixedStep = 1u << 0,
    HookFrame = 1u << 1,
    HookLateFrame = 1u << 2,
    HookGui = 1u << 3,
    HookPause = 1u << 4,
    HookQuit = 1u << 5,
};

// What the renderer's walk of a canvas does with a component. The drawing classes give
// themselves their role when they are made, so that the walk, which meets every component under
// every canvas each frame, tells them apart without a type test.
enum class DrawRole : uint8_t { None, Canvas, CanvasGroup, Graphic, RectMask, Mask, MeshEffect };

class Component : public engine::Object {
public:
    Component() = default;
    ~Component() override;

    SceneObject& Object() const { return *object_; }
    engine::Transform& Transform() const { return *transform_; }

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled, and its object active in the hierarchy.
    bool IsActiveAndEnabled() const;
    bool Created() const { return created_; }

    template <class T>
    T* GetComponent() const;

    // Routines run on this component and stop when it is disabled, deactivated or destroyed.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(const RoutineHandle& handle);
    void StopAllRoutines();

    // Calls a described method of this component by name after a delay of scaled time, once or
    // repeatedly; the calls end with the component.
    void Invoke(std::string_view method, float delay);
    void InvokeRepeating(std::string_view method, float delay, float rate);
    void CancelInvoke(std::string_view method = {});

    // Calls a described method by name with arguments; false when the class has no such method.
    bool Call(std::string_view method, const Args& args = {});

    uint32_t HookMask() const { return hooks_; }
    engine::DrawRole DrawRole() const { return drawRole_; }

    // Life cycle, in order, called by the scene only. Overrides stay public so that the scene can
    // tell which hooks a class has; see HooksOf. OnCreate runs once, when the object first becomes
    // active, after every authored field and reference of the whole instance is set.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}
    virtual void OnFixedStep() {}
    virtual void OnFrame() {}
    virtual void OnLateFrame() {}
    virtual void OnGui() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnPause(bool paused) { (void)paused; }
    virtual void OnQuit() {}

protected:
    void SetDrawRole(engine::DrawRole role) { drawRole_ = role; }
    // Tells the renderers that keep what they drew of a subtree that this object draws
    // differently now (Transform::MarkDrawChanged); nothing before the component is added.
    void MarkDrawChanged();

private:
    friend class SceneObject;
    friend class Scene;
    friend class SceneRuntime;
    template <class T>
    friend constexpr uint32_t HooksOf();

    SceneObject* object_ = nullptr;
    engine::Transform* transform_ = nullptr;  // the object's, asked for on every hot path
    uint32_t hooks_ = 0;
    engine::DrawRole drawRole_ = engine::DrawRole::None;
    bool enabled_ = true;
    bool created_ = false;
    bool started_ = false;
    bool enableCalled_ = false;  // OnEnable ran without a matching OnDisable
    bool destroyed_ = false;
};

// The per-frame hooks that T (or a base between T and Component) overrides.
template <class T>
constexpr uint32_t HooksOf() {
    uint32_t mask = 0;
    if constexpr (!std::is_same_v<decltype(&T::OnFixedStep), void (Component::*)()>)
        mask |= HookFixedStep;
    if constexpr (!std::is_same_v<decltype(&T::OnFrame), void (Component::*)()>) mask |= HookFrame;
    if constexpr (!std::is_same_v<decltype(&T::OnLateFrame), void (Component::*)()>)
        mask |= HookLateFrame;
    if constexpr (!std::is_same_v<decltype(&T::OnGui), void (Component::*)()>) mask |= HookGui;
    if constexpr (!std::is_same_v<decltype(&T::OnPause), void (Component::*)(bool)>)
        mask |= HookPause;
    if constexpr (!std::is_same_v<decltype(&T::OnQuit), void (Component::*)()>) mask |= HookQuit;
    return mask;
}

}  // namespace engine
