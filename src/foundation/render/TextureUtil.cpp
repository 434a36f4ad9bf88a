/*
 * Thin wrappers that pass textures to engine::TextureOps; the first two change the given texture
 * and return it for chaining.
 */
#include "foundation/render/TextureUtil.h"

#include "engine/render/TextureOps.h"

namespace foundation::TextureUtil {

engine::Texture& ClearWithColor(engine::Texture& texture, const engine::Color& color, bool) {
    engine::TextureOps::Fill(texture, color);
    texture.Apply();
    return texture;
}

engine::Texture& DrawTextureTrans(int x, int y, int width, int height, engine::Texture& orgin,
                                  const engine::Texture& draw) {
    engine::TextureOps::BlendByAlpha(orgin, draw, x, y, width, height);
    return orgin;
}

std::shared_ptr<engine::Texture> ClipBlank(const engine::Texture& orgin) {
    try {
        // ContentBlock picks the area and CopyBlock copies it; a std::exception from either
        // becomes nullptr, so callers must check the result.
        return engine::TextureOps::CopyBlock(orgin, engine::TextureOps::ContentBlock(orgin));
    } catch (const std::exception&) {
        return nullptr;
    }
}

}  // namespace foundation::TextureUtil
