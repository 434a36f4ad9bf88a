#include "kit/render/Gizmos.h"

#include "engine/types/Fields.h"
#include "engine/types/TypeRegistry.h"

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

}  // namespace kit
