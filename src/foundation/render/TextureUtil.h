// Whole-texture helpers: fill, blend one texture into another, crop the transparent border. They
// are the engine's texture operations, which the UI kit's texture helpers use too.
#pragma once

#include "engine/core/Color.h"
#include "engine/render/Texture.h"

#include <memory>

namespace foundation::TextureUtil {

// Every pixel the colour, then applied. transAlpha has no effect.
engine::Texture& ClearWithColor(engine::Texture& texture, const engine::Color& color,
                                bool transAlpha = false);
// Blends draw into the block of orgin at (x, y) by draw's alpha, alpha included; not applied.
engine::Texture& DrawTextureTrans(int x, int y, int width, int height, engine::Texture& orgin,
                                  const engine::Texture& draw);
// A new texture without the transparent border (a full copy when all is transparent); nullptr
// when the copy fails.
std::shared_ptr<engine::Texture> ClipBlank(const engine::Texture& orgin);

}  // namespace foundation::TextureUtil
