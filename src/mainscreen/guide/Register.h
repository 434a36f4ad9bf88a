// Registers the tutorial guide's types: the overlay, triggers, items, relays and the idle hint.
#pragma once

namespace engine {
class TypeRegistry;
}

namespace mainscreen {

void RegisterGuideTypes(engine::TypeRegistry& types);

}  // namespace mainscreen
