/*
 * Registers the fields of three shape components and of UVMove as optional, and makes UVMove
 * scroll a sprite's texture. OnCreate settles which renderer to use, and each OnFrame advances
 * _offset and hands it to that renderer.
 */
#include "kit/render/Gizmos.h"

#include "engine/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/types/Fields.h"

namespace kit {

void GizmosCube::Describe(engine::Type<GizmosCube>& type) {
    type.Field("Size", &GizmosCube::Size, engine::Optional);
    type.Field("Color", &GizmosCube::Color, engine::Optional);
    type.Field("IsWire", &GizmosCube::IsWire, engine::Optional);
}

void GizmosCuboid::Describe(engine::Type<GizmosCuboid>& type) {
    type.Field("Size", &GizmosCuboid::Size, engine::Optional);
    type.Field("Color", &GizmosCuboid::Color, engine::Optional);
    type.Field("IsWire", &GizmosCuboid::IsWire, engine::Optional);
}

void GizmosSphere::Describe(engine::Type<GizmosSphere>& type) {
    type.Field("Radius", &GizmosSphere::Radius, engine::Optional);
    type.Field("Color", &GizmosSphere::Color, engine::Optional);
    type.Field("IsWire", &GizmosSphere::IsWire, engine::Optional);
}

void UVMove::Describe(engine::Type<UVMove>& type) {
    type.Field("Speed", &UVMove::Speed, engine::Optional);
    type.Field("PropertyName", &UVMove::PropertyName, engine::Optional);
    type.Field("Renderer", &UVMove::Renderer, engine::Optional);
    type.Field("SharedMaterial", &UVMove::SharedMaterial, engine::Optional);
}

void UVMove::OnCreate() {
    // A renderer that is already set wins; otherwise one on the same object is taken, if there is
    // one.
    if (!Renderer) Renderer = Object().GetComponent<engine::SpriteRenderer>();
}

void UVMove::OnFrame() {
    // Scaling by the frame time makes the distance depend on elapsed time and not on the frame
    // rate; the floor below turns 1.25 into 0.25 and -0.25 into 0.75.
    _offset += Speed * engine::Runtime::Current().Clock().DeltaTime();
    // Within one tile, so the offset never loses precision however long the shop stays open.
    _offset -= glm::floor(_offset);
    if (engine::SpriteRenderer* renderer = Renderer.TryGet()) renderer->SetTextureOffset(_offset);
}

}  // namespace kit
