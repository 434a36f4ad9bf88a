// A rectangle of a texture with a size in design pixels, a pivot and nine-slice borders. Sprites
// of one folder share an atlas page so that they batch into one draw call.
#pragma once

#include "engine/render/Texture.h"

#include <glm/glm.hpp>

#include <memory>
#include <string>

namespace engine {

// Texture coordinates: u to the right, v down, 0 to 1 over the whole texture.
struct UvRect {
    float u0 = 0.0f;
    float v0 = 0.0f;
    float u1 = 1.0f;
    float v1 = 1.0f;
};

// Insets in pixels from each edge: left, bottom, right, top.
struct Border {
    float left = 0.0f;
    float bottom = 0.0f;
    float right = 0.0f;
    float top = 0.0f;

    bool IsZero() const { return left == 0 && bottom == 0 && right == 0 && top == 0; }
};

struct Sprite {
    std::string name;
    std::shared_ptr<const Texture> texture;
    UvRect uv;
    glm::vec2 size{0.0f};   // design pixels at scale 1
    glm::vec2 pivot{0.5f};  // 0..1 of size, from the bottom left
    Border border;          // nine-slice insets, design pixels

    uint64_t TextureId() const { return texture ? texture->Id() : 0; }
    // A sprite over a whole texture.
    static std::shared_ptr<Sprite> Whole(std::shared_ptr<const Texture> texture,
                                         std::string name = {});
};

using SpriteRef = std::shared_ptr<const Sprite>;
using TextureRef = std::shared_ptr<const Texture>;

}  // namespace engine
