// Draws one sprite in the world (the shop floor, customers, snacks on shelves), sorted by its
// sorting layer and order. Sliced mode stretches a nine-slice sprite to size; tiled mode repeats
// the sprite over size, shifted by the texture offset so that floors and awnings can scroll.
#pragma once

#include "engine/core/Color.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

#include <glm/glm.hpp>

namespace engine {

template <class T>
class Type;
class DrawList;

enum class SpriteDrawMode { Simple, Sliced, Tiled };

class SpriteRenderer : public Component {
public:
    static void Describe(Type<SpriteRenderer>& type);

    const SpriteRef& GetSprite() const { return sprite_; }
    void SetSprite(SpriteRef sprite) { sprite_ = std::move(sprite); }
    const engine::Color& Color() const { return color_; }
    void SetColor(const engine::Color& color) { color_ = color; }
    bool FlipX() const { return flipX_; }
    void SetFlipX(bool flip) { flipX_ = flip; }
    bool FlipY() const { return flipY_; }
    void SetFlipY(bool flip) { flipY_ = flip; }
    int SortingLayer() const { return sortingLayer_; }
    void SetSortingLayer(int layer) { sortingLayer_ = layer; }
    int SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    SpriteDrawMode DrawMode() const { return drawMode_; }
    void SetDrawMode(SpriteDrawMode mode) { drawMode_ = mode; }
    // The drawn size for sliced and tiled modes; simple mode uses the sprite's own size.
    glm::vec2 Size() const { return size_; }
    void SetSize(glm::vec2 size) { size_ = size; }
    engine::Material Material() const { return material_; }
    void SetMaterial(engine::Material material) { material_ = material; }
    // Shifts a tiled sprite by a fraction of one tile (1 is a whole tile).
    glm::vec2 TextureOffset() const { return textureOffset_; }
    void SetTextureOffset(glm::vec2 offset) { textureOffset_ = offset; }
    // In simple mode, a scale below 1 shows only that fraction of the sprite, starting at the
    // texture offset measured from the top left (one cell of a sheet of frames).
    glm::vec2 TextureScale() const { return textureScale_; }
    void SetTextureScale(glm::vec2 scale) { textureScale_ = scale; }

    // The world-space bounds of what is drawn (for picking and culling).
    Rect LocalBounds() const;
    // Adds this sprite's quads in world space to the list (the renderer calls this).
    void Draw(DrawList& list, uint32_t sequence) const;

    void OnEnable() override;
    void OnDisable() override;

private:
    SpriteRef sprite_;
    engine::Color color_;
    bool flipX_ = false;
    bool flipY_ = false;
    int sortingLayer_ = 0;
    int sortingOrder_ = 0;
    SpriteDrawMode drawMode_ = SpriteDrawMode::Simple;
    glm::vec2 size_{0.0f};
    engine::Material material_ = engine::Material::Normal;
    glm::vec2 textureOffset_{0.0f};
    glm::vec2 textureScale_{1.0f};
};

}  // namespace engine
