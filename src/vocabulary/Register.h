// Adds the shared enumerations to the run's type registry, event enumerations marked as such.
#pragma once

namespace engine {
class TypeRegistry;
}

namespace vocabulary {

void RegisterTypes(engine::TypeRegistry& types);

}  // namespace vocabulary
