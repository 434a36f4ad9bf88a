// Registration of the effect types: particle systems, animators, line and trail renderers.
#pragma once

namespace engine {

class TypeRegistry;
class Assets;

// Call after RegisterRenderTypes.
void RegisterFxTypes(TypeRegistry& types);
// The loader for AnimatorController assets ("Animation/Button": an XML file).
void RegisterFxAssets(Assets& assets);

}  // namespace engine
