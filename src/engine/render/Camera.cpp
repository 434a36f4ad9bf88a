#include "engine/render/Camera.h"

#include "engine/render/RenderLists.h"
#include "engine/scene/SceneObject.h"
#include "engine/types/Fields.h"
#include "engine/types/TypeRegistry.h"

namespace engine {

void Camera::Describe(Type<Camera>& type) {
    type.Field("orthographicSize", &Camera::orthographicSize_, Optional);
    type.Field("backgroundColor", &Camera::backgroundColor_, Optional);
    type.Field("cullingMask", &Camera::cullingMask_, Optional);
    type.Field("depth", &Camera::depth_, Optional);
    type.Field("clear", &Camera::clear_, Optional);
}

void Camera::OnEnable() { ListAdd(RenderLists::Of(Object().OwnerScene()).cameras, this); }

void Camera::OnDisable() { ListRemove(RenderLists::Of(Object().OwnerScene()).cameras, this); }

}  // namespace engine
