// Registers the platform services' enumerations and classes, after the framework's.
#pragma once

namespace engine {
class TypeRegistry;
}

namespace services {

void RegisterTypes(engine::TypeRegistry& types);

}  // namespace services
