// Adds the UI kit's classes and enumerations to the run's type registry.
#pragma once

namespace engine {
class TypeRegistry;
}

namespace kit {

void RegisterTypes(engine::TypeRegistry& types);

}  // namespace kit
