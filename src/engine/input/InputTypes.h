// Registers the pointer's components with the type registry, so that scenes can author them.
#pragma once

namespace engine {

class TypeRegistry;

void RegisterInputTypes(TypeRegistry& registry);

}  // namespace engine
