// Adds the main screen's classes: HUD counters, snack bar, buff widgets, lantern bar, toast and
// entries.
#pragma once

namespace engine {
class TypeRegistry;
}

namespace mainscreen {
void RegisterTypes(engine::TypeRegistry& types);
}
