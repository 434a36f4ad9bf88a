// Adds the framework's classes to the run's type registry.
#pragma once

namespace engine {
class TypeRegistry;
}

namespace framework {

void RegisterTypes(engine::TypeRegistry& types);

}  // namespace framework
