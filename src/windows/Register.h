// Adds the feature windows' classes.
#pragma once

namespace engine {
class TypeRegistry;
}

namespace windows {
void RegisterTypes(engine::TypeRegistry& types);
}
