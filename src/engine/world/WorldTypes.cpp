/*
 * Describes the fields of the two world components, registers both under their names, and
 * translates between layer names and numbers. The layer lookups scan one constant table and touch
 * neither the registry nor other shared state.
 */
#include "engine/world/WorldTypes.h"

#include "engine/types/Fields.h"
#include "engine/types/TypeRegistry.h"
#include "engine/world/Layers.h"
#include "engine/world/NavigationAgent.h"
#include "engine/world/PhysicsBody.h"

#include <array>
#include <utility>

namespace engine {

void PhysicsBody::Describe(Type<PhysicsBody>& type) {
    type.Field("mass", &PhysicsBody::mass, Optional);
    type.Field("velocity", &PhysicsBody::velocity, Optional);
    type.Field("useGravity", &PhysicsBody::useGravity, Optional);
    type.Field("isKinematic", &PhysicsBody::isKinematic, Optional);
}

void NavigationAgent::Describe(Type<NavigationAgent>& type) {
    type.Field("remainingDistance", &NavigationAgent::remainingDistance, Optional);
    type.Field("stoppingDistance", &NavigationAgent::stoppingDistance, Optional);
    type.Field("speed", &NavigationAgent::speed, Optional);
}

void RegisterWorldTypes(TypeRegistry& types) {
    types.Add<PhysicsBody>("PhysicsBody");
    types.Add<NavigationAgent>("NavigationAgent");
}

namespace Layers {

namespace {
// Both lookups read this table, so a new layer needs one entry here. Number 3 has no entry:
// LayerToName(3) gives an empty text, while NameToLayer("Water") gives 4.
constexpr std::pair<std::string_view, int> Named[] = {
    {"Default", 0}, {"TransparentFX", 1}, {"IgnoreRaycast", 2}, {"Water", 4}, {"UI", 5}};
}

// The match is exact, including case, so "water" gives -1.
int NameToLayer(std::string_view name) {
    for (auto [layerName, layer] : Named) {
        if (layerName == name) return layer;
    }
    return -1;
}

std::string_view LayerToName(int layer) {
    for (auto [layerName, value] : Named) {
        if (value == layer) return layerName;
    }
    return {};
}

}  // namespace Layers
}  // namespace engine
