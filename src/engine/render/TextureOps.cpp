/*
 * Works on textures pixel by pixel and on rectangular blocks of them. ContentBlock finds the part
 * that shows, and its result can go straight to CopyBlock, which makes a texture of that part
 * alone. Blocks count y from the bottom while stored rows run from the top, so CopyBlock, which
 * reads the stored bytes, has to turn the rows over.
 */
#include "engine/render/TextureOps.h"

#include <algorithm>
#include <cmath>

namespace engine::TextureOps {

void Fill(Texture& texture, const Color& color) {
    for (int x = 0; x < texture.Width(); ++x) {
        for (int y = 0; y < texture.Height(); ++y) texture.SetPixel(x, y, color);
    }
}

void BlendByAlpha(Texture& base, const Texture& top, int x, int y, int width, int height) {
    for (int i = 0; i < width; ++i) {
        for (int j = 0; j < height; ++j) {
            const int bx = x + i;
            const int by = y + j;
            if (i >= top.Width() || j >= top.Height()) continue;
            if (bx < 0 || by < 0 || bx >= base.Width() || by >= base.Height()) continue;
            const Color s = top.GetPixel(i, j);
            const Color d = base.GetPixel(bx, by);
            // Alpha is weighted like the colours: 0.25 drawn over an opaque base gives 0.25 * 0.25
            // + 1 * 0.75 = 0.8125, so the base does not stay opaque.
            const float keep = 1.0f - s.a;
            base.SetPixel(bx, by,
                          {s.r * s.a + d.r * keep, s.g * s.a + d.g * keep, s.b * s.a + d.b * keep,
                           s.a * s.a + d.a * keep});
        }
    }
}

PixelBlock ContentBlock(const Texture& texture, float threshold) {
    const int w = texture.Width();
    const int h = texture.Height();
    // The bounds start inside out, so the first pixel that counts sets all four; right still at -1
    // means that none did.
    int left = w, right = -1, bottom = h, top = -1;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            if (std::fabs(texture.GetPixel(x, y).a) <= threshold) continue;
            if (x < left) left = x;
            if (x > right) right = x;
            if (y < bottom) bottom = y;
            if (y > top) top = y;
        }
    }
    if (right < 0) return {0, 0, w, h};
    return {left, bottom, right - left + 1, top - bottom + 1};
}

std::shared_ptr<Texture> CopyBlock(const Texture& texture, const PixelBlock& block) {
    if (block.width <= 0 || block.height <= 0 || block.x < 0 || block.y < 0 ||
        block.x + block.width > texture.Width() || block.y + block.height > texture.Height()) {
        return nullptr;
    }
    auto copy = std::make_shared<Texture>(block.width, block.height, texture.Name());
    // Byte for byte: rows are stored top first in both.
    const auto& from = texture.Pixels();
    auto& to = copy->MutablePixels();
    const size_t rowBytes = static_cast<size_t>(block.width) * 4;
    for (int y = 0; y < block.height; ++y) {
        // In a texture 8 high, y = 0 of a block at y 2 and 3 high reads stored row 5 and writes
        // row 2, the copy's last.
        const size_t fromRow = static_cast<size_t>(texture.Height() - 1 - (block.y + y));
        const size_t toRow = static_cast<size_t>(block.height - 1 - y);
        std::copy_n(
            from.begin() + static_cast<ptrdiff_t>((fromRow * texture.Width() + block.x) * 4),
            rowBytes, to.begin() + static_cast<ptrdiff_t>(toRow * rowBytes));
    }
    copy->Apply();
    return copy;
}

}  // namespace engine::TextureOps
