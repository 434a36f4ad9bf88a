/*
 * Edits textures in two ways: filling and blending change the caller's texture, apply it and
 * return the same reference so that calls can be chained, while cropping leaves its source alone
 * and returns a new texture.
 */
#include "kit/render/TextureUtil.h"

#include "engine/render/TextureOps.h"

namespace kit::TextureUtil {

engine::Texture& ClearWithColor(engine::Texture& texture, const engine::Color& color) {
    engine::TextureOps::Fill(texture, color);
    texture.Apply();
    return texture;
}

engine::Texture& DrawTextureTrans(int x, int y, int width, int height, engine::Texture& orgin,
                                  const engine::Texture& draw) {
    engine::TextureOps::BlendByAlpha(orgin, draw, x, y, width, height);
    orgin.Apply();
    return orgin;
}

std::shared_ptr<engine::Texture> ClipBlank(const engine::Texture& orgin) {
    return engine::TextureOps::CopyBlock(orgin, engine::TextureOps::ContentBlock(orgin));
}

}  // namespace kit::TextureUtil
