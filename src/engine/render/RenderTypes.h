// Registration of the drawing types and asset loaders, called once per run in layer order.
#pragma once

#include <initializer_list>
#include <string_view>

namespace engine {

class TypeRegistry;
class Assets;
class TextureDecoder;

// SpriteRenderer, Camera and their enumerations.
void RegisterRenderTypes(TypeRegistry& types);
// Loaders for Texture ("Textures/logo": a PNG) and Sprite ("Sprites/Elements/snack-candy": a
// rectangle of the folder's atlas page, else a loose PNG).
void RegisterRenderAssets(Assets& assets);
// Hands atlas pages to the decoder: the pages of the folders named, in that order ("UI" is
// "Atlas/UI"), then unless told not to those of every other folder. Pages handed over already
// keep their place.
void PrefetchAtlases(Assets& assets, TextureDecoder& decoder,
                     std::initializer_list<std::string_view> first, bool thenTheOthers = true);
// Has the decoder make the grey pictures of the atlas pages of these sprites ahead of their first
// grey draw ("Sprites/Avatar/Shelf_2"). Each is as large as its page, on the GPU for the rest of
// the run, so only pages a screen is known to draw grey are named.
void PrefetchGrey(Assets& assets, TextureDecoder& decoder,
                  std::initializer_list<std::string_view> sprites);

}  // namespace engine
