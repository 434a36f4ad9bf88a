// Whole-texture operations on the processor, in straight colour: filling, blending one texture
// into another by the draw texture's alpha, and cropping away a transparent border. The
// foundation's texture helpers and the UI kit's are both built on these.
#pragma once

#include "engine/core/Color.h"
#include "engine/render/Texture.h"

#include <memory>

namespace engine {

// A block of pixels: its bottom-left corner and size.
struct PixelBlock {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const PixelBlock&) const = default;
};

namespace TextureOps {

// Every pixel becomes the colour. Not applied.
void Fill(Texture& texture, const Color& color);
// For each pixel (i, j) of the block: base(x + i, y + j) = top(i, j) * top.a + base * (1 - top.a),
// alpha included. Pixels outside either texture are skipped. Not applied.
void BlendByAlpha(Texture& base, const Texture& top, int x, int y, int width, int height);
// The smallest block holding every pixel whose alpha is above the threshold; the whole texture
// when none is.
PixelBlock ContentBlock(const Texture& texture, float threshold = 0.000001f);
// A new texture holding a copy of the block, applied; nullptr for an empty or outside block.
std::shared_ptr<Texture> CopyBlock(const Texture& texture, const PixelBlock& block);

}  // namespace TextureOps
}  // namespace engine
