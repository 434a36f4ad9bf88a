/*
 * Passes a component's requests on to the scene that owns its object, which keeps the hook lists,
 * routines and delayed calls. A delayed call comes back through Call, which looks the method up by
 * name in the class's type description.
 */
#include "engine/scene/Component.h"

#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/types/TypeRegistry.h"

namespace engine {

Component::~Component() = default;

void Component::MarkDrawChanged() {
    if (transform_) transform_->MarkDrawChanged();
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled || !Alive()) return;
    // Set before the scene is called, because EnableComponent tests the flag again after a late
    // OnCreate.
    enabled_ = enabled;
    object_->OwnerScene().Reshaped(object_);
    // Under an inactive object only the flag changes; ActivateComponents reads it when the object
    // becomes active.
    if (!object_->ActiveInHierarchy()) return;
    if (enabled) {
        object_->OwnerScene().EnableComponent(*this);
    } else {
        object_->OwnerScene().DisableComponent(*this);
    }
}

bool Component::IsActiveAndEnabled() const {
    return Alive() && enabled_ && object_->ActiveInHierarchy();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!Alive() || !object_->ActiveInHierarchy())
        return {};  // as on a phone: needs an active object
    return object_->OwnerScene().Routines().Start(std::move(routine), this);
}

void Component::StopRoutine(const RoutineHandle& handle) {
    object_->OwnerScene().Routines().Stop(handle);
}

void Component::StopAllRoutines() { object_->OwnerScene().Routines().StopAll(this); }

void Component::Invoke(std::string_view method, float delay) {
    // A rate of 0 marks a call that is made once.
    object_->OwnerScene().AddInvocation(*this, method, delay, 0.0f);
}

void Component::InvokeRepeating(std::string_view method, float delay, float rate) {
    object_->OwnerScene().AddInvocation(*this, method, delay, rate);
}

void Component::CancelInvoke(std::string_view method) {
    // An empty name cancels every delayed call of this component.
    object_->OwnerScene().CancelInvocations(*this, method);
}

bool Component::Call(std::string_view method, const Args& args) {
    const TypeInfo* type = ClassInfo();
    if (!type) return false;
    const MethodInfo* info = type->FindMethod(method);
    if (!info) return false;
    info->invoke(SelfOf(this), args);
    return true;
}

}  // namespace engine
