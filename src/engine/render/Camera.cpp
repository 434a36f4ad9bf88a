/*
 * Converts between screen and world points and keeps each enabled camera in its scene's render
 * list. OnEnable and OnDisable maintain that list, and Main searches it, so a disabled camera is
 * never found.
 */
#include "engine/render/Camera.h"

#include "engine/core/DesignSize.h"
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
    type.Field("marginColor", &Camera::marginColor_, Optional);
}

glm::vec2 Camera::ScreenToWorld(glm::vec2 screen) const {
    // With a design height of 1920 and a size of 480 the factor is 480 / 960 = 0.5, so a point 100
    // to the right lies 50 world units from the camera. Only the camera's position counts, not its
    // rotation or scale.
    return glm::vec2(Transform().Position()) + screen * (orthographicSize_ / (DesignSize.y * 0.5f));
}

glm::vec2 Camera::WorldToScreen(glm::vec2 world) const {
    // The exact inverse factor; the size divides here, so it must not be 0.
    return (world - glm::vec2(Transform().Position())) * (DesignSize.y * 0.5f / orthographicSize_);
}

Camera* Camera::Main(Scene& scene) {
    Camera* first = nullptr;
    for (Camera* camera : RenderLists::Of(scene).cameras) {
        if (!camera->Object().ActiveInHierarchy()) continue;
        if (camera->Object().Tag() == "MainCamera") return camera;
        // The strict comparison keeps the camera listed first when depths are equal.
        if (!first || camera->Depth() < first->Depth()) first = camera;
    }
    return first;
}

void Camera::OnEnable() { ListAdd(RenderLists::Of(Object().OwnerScene()).cameras, this); }

// The list holds bare pointers, so a camera must leave it before it is destroyed.
void Camera::OnDisable() { ListRemove(RenderLists::Of(Object().OwnerScene()).cameras, this); }

}  // namespace engine
