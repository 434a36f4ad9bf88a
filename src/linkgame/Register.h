// Registers the link game's scene components.
#pragma once

namespace engine {
class TypeRegistry;
}

namespace linkgame {
void RegisterTypes(engine::TypeRegistry& types);
}
