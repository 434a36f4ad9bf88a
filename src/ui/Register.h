// Adds the window manager, view bases, widgets, settings tables and the shop floor's classes.
#pragma once

namespace engine {
class TypeRegistry;
}

namespace ui {
void RegisterTypes(engine::TypeRegistry& types);
}
