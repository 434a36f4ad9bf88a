// Registers the pointer's components with the type registry, so that scenes can author them.
// The canvas raycaster is registered with the widgets, after the canvas types.
#pragma once

namespace engine {

class TypeRegistry;

void RegisterInputTypes(TypeRegistry& registry);

}  // namespace engine
