/*
 * Adds the pointer's component types to the given registry, each under its class name.
 */
#include "engine/input/InputTypes.h"

#include "engine/input/Colliders.h"
#include "engine/input/EventSystem.h"
#include "engine/input/WorldRaycaster.h"
#include "engine/types/TypeRegistry.h"

namespace engine {

void RegisterInputTypes(TypeRegistry& registry) {
    registry.Add<Raycaster>("Raycaster");
    registry.Add<WorldRaycaster>("WorldRaycaster");
    // Goes in ahead of the box and circle, whose Describe names it as base.
    registry.Add<Collider2D>("Collider2D");
    registry.Add<BoxCollider2D>("BoxCollider2D");
    registry.Add<CircleCollider2D>("CircleCollider2D");
    registry.Add<EventSystem>("EventSystem");
}

}  // namespace engine
