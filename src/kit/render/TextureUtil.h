// Clearing, blending and cropping whole textures on the processor.
#pragma once

#include "engine/core/Color.h"
#include "engine/render/Texture.h"

#include <memory>

namespace kit::TextureUtil {

// Every pixel the colour; applied.
engine::Texture& ClearWithColor(engine::Texture& texture, const engine::Color& color);
// Blends `draw` over the block of `orgin` at (x, y) by draw's alpha, alpha included; applied.
engine::Texture& DrawTextureTrans(int x, int y, int width, int height, engine::Texture& orgin,
                                  const engine::Texture& draw);
// The smallest block holding every pixel that is not transparent, as a new texture; a fully
// transparent texture gives a full copy; nullptr when the copy fails.
std::shared_ptr<engine::Texture> ClipBlank(const engine::Texture& orgin);

}  // namespace kit::TextureUtil
