// The plain world components: physics bodies and navigation agents.
#pragma once

namespace engine {

class TypeRegistry;

void RegisterWorldTypes(TypeRegistry& types);

}  // namespace engine
