// Registers the widgets and layouts, after the canvas and graphics types.
#pragma once

namespace engine {

class TypeRegistry;

void RegisterWidgetTypes(TypeRegistry& registry);

}  // namespace engine
