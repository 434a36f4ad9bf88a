/*
 * Turns one sprite into textured quads for a draw list. Enabling and disabling put the component
 * in and out of its scene's sprite list. Draw opens one command with the sort key, texture and
 * material, then cuts the rectangle from LocalBounds into one quad, nine slices or repeated tiles,
 * depending on the mode. Each piece goes through QuadSink, which mirrors it and moves it to world
 * space, so the mode code works in unflipped local coordinates.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/render/DrawList.h"
#include "engine/render/RenderLists.h"
#include "engine/scene/SceneObject.h"
#include "engine/types/Fields.h"
#include "engine/types/TypeRegistry.h"

#include <algorithm>
#include <cmath>

namespace engine {

void SpriteRenderer::Describe(Type<SpriteRenderer>& type) {
    type.Field("sprite", &SpriteRenderer::sprite_, Optional);
    type.Field("color", &SpriteRenderer::color_, Optional);
    type.Field("flipX", &SpriteRenderer::flipX_, Optional);
    type.Field("flipY", &SpriteRenderer::flipY_, Optional);
    type.Field("sortingLayer", &SpriteRenderer::sortingLayer_, Optional);
    type.Field("sortingOrder", &SpriteRenderer::sortingOrder_, Optional);
    type.Field("drawMode", &SpriteRenderer::drawMode_, Optional);
    type.Field("size", &SpriteRenderer::size_, Optional);
    type.Field("material", &SpriteRenderer::material_, Optional);
    type.Field("textureOffset", &SpriteRenderer::textureOffset_, Optional);
    type.Field("textureScale", &SpriteRenderer::textureScale_, Optional);
}

void SpriteRenderer::OnEnable() { ListAdd(RenderLists::Of(Object().OwnerScene()).sprites, this); }

void SpriteRenderer::OnDisable() {
    ListRemove(RenderLists::Of(Object().OwnerScene()).sprites, this);
}

// Places the pivot at the local origin: size 100 with pivot 0.3 spans -30 to 70. A size_ of
// exactly zero falls back to the sprite's own size in sliced and tiled modes too. Flips are not
// applied here.
Rect SpriteRenderer::LocalBounds() const {
    if (!sprite_) return {};
    const glm::vec2 size =
        drawMode_ == SpriteDrawMode::Simple || size_ == glm::vec2(0.0f) ? sprite_->size : size_;
    return Rect{-size * sprite_->pivot, size * (glm::vec2(1.0f) - sprite_->pivot)};
}

namespace {

struct QuadSink {
    DrawList& list;
    const glm::mat4& matrix;
    uint32_t color;
    bool flipX;
    bool flipY;

    // A local rectangle with its texture coordinates (v0 at the top).
    void Add(glm::vec2 min, glm::vec2 max, UvRect uv) const {
        // Drops empty or inverted pieces, such as a nine-slice column with no border, or the
        // middle one when the borders are wider than the drawn size.
        if (max.x <= min.x || max.y <= min.y) return;
        // Mirrors about the pivot: -30 to 70 becomes -70 to 30. Swapping before negating keeps min
        // below max; the texture coordinates are swapped separately below, so the picture turns
        // with its position.
        if (flipX) {
            std::swap(min.x, max.x);
            min.x = -min.x;
            max.x = -max.x;
        }
        if (flipY) {
            std::swap(min.y, max.y);
            min.y = -min.y;
            max.y = -max.y;
        }
        const glm::vec2 local[4] = {min, {min.x, max.y}, max, {max.x, min.y}};
        glm::vec2 world[4];
        // Only x, y and the translation reach the screen: two columns and the origin.
        const glm::vec2 right(matrix[0]);
        const glm::vec2 up(matrix[1]);
        const glm::vec2 origin(matrix[3]);
        for (int i = 0; i < 4; ++i) world[i] = origin + right * local[i].x + up * local[i].y;
        if (flipX) std::swap(uv.u0, uv.u1);
        if (flipY) std::swap(uv.v0, uv.v1);
        list.AddQuad(world, uv, color);
    }
};

float Mix(float a, float b, float t) { return a + (b - a) * t; }

}  // namespace

void SpriteRenderer::Draw(DrawList& list, uint32_t sequence) const {
    if (!sprite_ || !sprite_->texture || color_.a <= 0.0f) return;
    const glm::mat4& matrix = Transform().WorldMatrix();
    const float depth = -matrix[3].z;
    // AddQuad takes no key, texture or material, so the command has to be opened before any quad
    // is added.
    list.BeginCommand(SortKey{sortingLayer_, sortingOrder_, depth, sequence},
                      sprite_->texture.get(), material_);
    const QuadSink sink{list, matrix, color_.PremultipliedRgba(), flipX_, flipY_};
    const Rect bounds = LocalBounds();
    const UvRect& uv = sprite_->uv;

    if (drawMode_ == SpriteDrawMode::Simple) {
        if (textureScale_ == glm::vec2(1.0f)) {
            sink.Add(bounds.min, bounds.max, uv);
            return;
        }
        // Keeps only the fraction of the offset, so 1.25 and 0.25 pick the same cell and -0.25
        // becomes 0.75. Clamping the end to 1 keeps the sampling within the sprite's own
        // rectangle, away from its neighbours on a shared page.
        const glm::vec2 from = textureOffset_ - glm::floor(textureOffset_);
        const glm::vec2 to = glm::min(from + textureScale_, glm::vec2(1.0f));
        sink.Add(bounds.min, bounds.max,
                 UvRect{Mix(uv.u0, uv.u1, from.x), Mix(uv.v0, uv.v1, from.y),
                        Mix(uv.u0, uv.u1, to.x), Mix(uv.v0, uv.v1, to.y)});
        return;
    }
    if (drawMode_ == SpriteDrawMode::Sliced) {
        const Border& b = sprite_->border;
        const glm::vec2 size = sprite_->size;
        // Where the borders fall, in position and in texture, for columns and rows.
        const float xs[4] = {bounds.min.x, bounds.min.x + b.left, bounds.max.x - b.right,
                             bounds.max.x};
        const float ys[4] = {bounds.min.y, bounds.min.y + b.bottom, bounds.max.y - b.top,
                             bounds.max.y};
        // Borders keep their design size on screen while their texture share comes from the
        // sprite's own size: a left border of 20 on a sprite 100 wide ends at 0.2 of its u range,
        // however wide it is drawn.
        const float us[4] = {uv.u0, Mix(uv.u0, uv.u1, b.left / size.x),
                             Mix(uv.u0, uv.u1, 1.0f - b.right / size.x), uv.u1};
        // Rows run bottom to top while v runs down, so this starts at v1 and the quads below take
        // vs[row + 1] as their top.
        const float vs[4] = {uv.v1, Mix(uv.v1, uv.v0, b.bottom / size.y),
                             Mix(uv.v1, uv.v0, 1.0f - b.top / size.y), uv.v0};
        for (int row = 0; row < 3; ++row) {
            for (int col = 0; col < 3; ++col) {
                sink.Add({xs[col], ys[row]}, {xs[col + 1], ys[row + 1]},
                         UvRect{us[col], vs[row + 1], us[col + 1], vs[row]});
            }
        }
        return;
    }
    // Tiled: whole tiles from the offset origin, cut at the edges of the drawn area.
    const glm::vec2 tile = sprite_->size;
    if (tile.x <= 0 || tile.y <= 0) return;
    // The first tile starts up to one tile before the area. With a tile of 100 and an offset of
    // 0.25 it begins 25 early, and its visible part starts at 0.25 of the u range.
    const glm::vec2 shift = (textureOffset_ - glm::floor(textureOffset_)) * tile;
    for (float ty = bounds.min.y - shift.y; ty < bounds.max.y; ty += tile.y) {
        for (float tx = bounds.min.x - shift.x; tx < bounds.max.x; tx += tile.x) {
            const glm::vec2 lo{std::max(tx, bounds.min.x), std::max(ty, bounds.min.y)};
            const glm::vec2 hi{std::min(tx + tile.x, bounds.max.x),
                               std::min(ty + tile.y, bounds.max.y)};
            // Trims the texture by the same share as the position, so cut tiles are not squeezed.
            // The top edge hi.y gives the first v, and a whole tile gets exactly v0 to v1.
            const UvRect cut{
                Mix(uv.u0, uv.u1, (lo.x - tx) / tile.x), Mix(uv.v1, uv.v0, (hi.y - ty) / tile.y),
                Mix(uv.u0, uv.u1, (hi.x - tx) / tile.x), Mix(uv.v1, uv.v0, (lo.y - ty) / tile.y)};
            sink.Add(lo, hi, cut);
        }
    }
}

}  // namespace engine
