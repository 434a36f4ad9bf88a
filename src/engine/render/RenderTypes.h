// Registration of the drawing types and asset loaders, called once per run in layer order.
#pragma once

namespace engine {

class TypeRegistry;
class Assets;

// SpriteRenderer, Camera and their enumerations.
void RegisterRenderTypes(TypeRegistry& types);
// Loaders for Texture ("Textures/logo": a PNG) and Sprite ("Sprites/Elements/snack-candy": a
// rectangle of the folder's atlas page, else a loose PNG).
void RegisterRenderAssets(Assets& assets);

}  // namespace engine
