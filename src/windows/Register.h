// Adds the feature windows: their views and controllers.
#pragma once

namespace engine {
class TypeRegistry;
}

namespace windows {
void RegisterTypes(engine::TypeRegistry& types);
}
