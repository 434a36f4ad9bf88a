// Adds the feature windows and their controllers.
#pragma once

namespace engine {
class TypeRegistry;
}

namespace windows {
void RegisterTypes(engine::TypeRegistry& types);
}
