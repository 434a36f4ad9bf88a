/*
 * Builds the meshes of two canvas graphics: one draws a sprite whole, nine-sliced or partly
 * filled, the other draws a region of a texture. A setter stores its value and calls SetDirty, and
 * the geometry is worked out later, when the base class asks BuildMesh for it. Image first settles
 * the rectangle in DrawRect, then hands it to the builder for its type. Positions are in the
 * rectangle's local space with y upwards, while v runs the other way, so the bottom edge takes v1
 * and the top edge v0.
 */
#include "engine/ui/Image.h"

#include "engine/scene/SceneObject.h"
#include "engine/types/Fields.h"
#include "engine/types/TypeRegistry.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Image::Describe(Type<Image>& type) {
    type.Base<Graphic>();
    type.Field("sprite", &Image::sprite_, Optional);
    type.Field("type", &Image::type_, Optional);
    type.Field("fillMethod", &Image::fillMethod_, Optional);
    type.Field("fillOrigin", &Image::fillOrigin_, Optional);
    type.Field("fillAmount", &Image::fillAmount_, Optional);
    type.Field("fillClockwise", &Image::fillClockwise_, Optional);
    type.Field("fillCenter", &Image::fillCenter_, Optional);
    type.Field("preserveAspect", &Image::preserveAspect_, Optional);
}

void Image::SetSprite(SpriteRef sprite) {
    if (sprite == sprite_) return;
    sprite_ = std::move(sprite);
    SetDirty();
}
void Image::SetType(ImageType type) {
    type_ = type;
    SetDirty();
}
void Image::SetFillMethod(FillMethod method) {
    fillMethod_ = method;
    SetDirty();
}
void Image::SetFillOrigin(int origin) {
    fillOrigin_ = origin;
    SetDirty();
}
// The clamp comes before the comparison, so a bar already full that is set to 1.2 compares equal
// at 1 and keeps its mesh.
void Image::SetFillAmount(float amount) {
    amount = std::clamp(amount, 0.0f, 1.0f);
    if (amount == fillAmount_) return;
    fillAmount_ = amount;
    SetDirty();
}
void Image::SetFillClockwise(bool clockwise) {
    fillClockwise_ = clockwise;
    SetDirty();
}
void Image::SetFillCenter(bool fill) {
    fillCenter_ = fill;
    SetDirty();
}
void Image::SetPreserveAspect(bool preserve) {
    preserveAspect_ = preserve;
    SetDirty();
}

void Image::SetNativeSize() {
    if (!sprite_) return;
    Transform().SetSize(sprite_->size);
    SetDirty();
}

const Texture* Image::MainTexture() const { return sprite_ ? sprite_->texture.get() : nullptr; }

// Zero without a sprite, where the base class would answer with the rectangle's current size.
glm::vec2 Image::PreferredSize() const { return sprite_ ? sprite_->size : glm::vec2(0.0f); }

// Shrinks one side of the rectangle to the sprite's aspect. A square sprite in a 200 by 100
// rectangle is wider than it needs, so the width drops to 100. Sliced images skip this because
// their borders already absorb the stretch.
Rect Image::DrawRect() const {
    Rect rect = Transform().LocalRect();
    if (!preserveAspect_ || !sprite_ || type_ == ImageType::Sliced) return rect;
    const glm::vec2 size = rect.Size();
    const float aspect = sprite_->size.x / std::max(sprite_->size.y, 1e-6f);
    glm::vec2 fitted = size;
    if (size.x / std::max(size.y, 1e-6f) > aspect) {
        fitted.x = size.y * aspect;
    } else {
        fitted.y = size.x / aspect;
    }
    // Keep the pivot where it was inside the rectangle.
    const glm::vec2 pivot = Transform().Pivot();
    // The spare space is shared out by the pivot: with 100 spare in width, a pivot x of 0 leaves
    // the left edge alone, 0.5 moves it by 50 and 1 by 100.
    const glm::vec2 min = rect.min + (size - fitted) * pivot;
    return Rect{min, min + fitted};
}

void Image::BuildMesh(Mesh& mesh) {
    const Rect rect = DrawRect();
    switch (type_) {
        case ImageType::Simple:
            BuildSimple(mesh, rect);
            break;
        case ImageType::Sliced:
            BuildSliced(mesh, rect);
            break;
        case ImageType::Filled:
            BuildFilled(mesh, rect);
            break;
    }
}

void Image::BuildSimple(Mesh& mesh, Rect rect) const {
    mesh.AddQuad(rect.min, rect.max, sprite_ ? sprite_->uv : UvRect{}, VertexColor());
}

namespace {
float Mix(float a, float b, float t) { return a + (b - a) * t; }
}  // namespace

// Cuts the rectangle into three columns and three rows. The corners keep the border's size, the
// edges stretch along one axis and the centre along both. With no border there is nothing to cut,
// so one quad does.
void Image::BuildSliced(Mesh& mesh, Rect rect) const {
    if (!sprite_ || sprite_->border.IsZero()) return BuildSimple(mesh, rect);
    const Border& b = sprite_->border;
    const glm::vec2 size = rect.Size();
    // Borders shrink together when the rectangle is smaller than both ends.
    float scale = 1.0f;
    // One scale serves both axes, so corners keep their proportions. Borders of 20 and 20 in a
    // width of 30 give 0.75, making each 15 wide and shrinking the top and bottom borders by the
    // same factor.
    if (b.left + b.right > size.x) scale = std::min(scale, size.x / (b.left + b.right));
    if (b.bottom + b.top > size.y) scale = std::min(scale, size.y / (b.bottom + b.top));
    const UvRect& uv = sprite_->uv;
    const glm::vec2 s = sprite_->size;
    const float xs[4] = {rect.min.x, rect.min.x + b.left * scale, rect.max.x - b.right * scale,
                         rect.max.x};
    const float ys[4] = {rect.min.y, rect.min.y + b.bottom * scale, rect.max.y - b.top * scale,
                         rect.max.y};
    // The texture cuts use the unscaled borders, so a shrunken corner still shows its whole
    // border. A left border of 16 on a sprite 64 wide cuts a quarter of the way from u0 to u1.
    const float us[4] = {uv.u0, Mix(uv.u0, uv.u1, b.left / s.x),
                         Mix(uv.u0, uv.u1, 1.0f - b.right / s.x), uv.u1};
    const float vs[4] = {uv.v1, Mix(uv.v1, uv.v0, b.bottom / s.y),
                         Mix(uv.v1, uv.v0, 1.0f - b.top / s.y), uv.v0};
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            if (row == 1 && col == 1 && !fillCenter_) continue;
            // A border of zero, or borders that have used up the whole width or height, leave
            // cells without area; these add no quad.
            if (xs[col + 1] <= xs[col] || ys[row + 1] <= ys[row]) continue;
            mesh.AddQuad({xs[col], ys[row]}, {xs[col + 1], ys[row + 1]},
                         UvRect{us[col], vs[row + 1], us[col + 1], vs[row]}, VertexColor());
        }
    }
}

// Crops the sprite to the filled part instead of squeezing it, by moving positions and texture
// coordinates by the same fraction. An amount of zero adds nothing to the mesh.
void Image::BuildFilled(Mesh& mesh, Rect rect) const {
    if (fillAmount_ <= 0.0f) return;
    const UvRect uv = sprite_ ? sprite_->uv : UvRect{};
    const float t = fillAmount_;
    if (fillMethod_ == FillMethod::Horizontal || fillMethod_ == FillMethod::Vertical) {
        Rect part = rect;
        UvRect partUv = uv;
        if (fillMethod_ == FillMethod::Horizontal) {
            if (fillOrigin_ == 0) {
                part.max.x = Mix(rect.min.x, rect.max.x, t);
                partUv.u1 = Mix(uv.u0, uv.u1, t);
            } else {
                // Filling from the right moves the left edge: at 0.25 over x from 0 to 200 it
                // lands on 150, and u0 lies three quarters of the way from u0 to u1.
                part.min.x = Mix(rect.max.x, rect.min.x, t);
                partUv.u0 = Mix(uv.u1, uv.u0, t);
            }
        } else if (fillOrigin_ == 0) {
            part.max.y = Mix(rect.min.y, rect.max.y, t);
            partUv.v0 = Mix(uv.v1, uv.v0, t);
        } else {
            part.min.y = Mix(rect.max.y, rect.min.y, t);
            partUv.v1 = Mix(uv.v0, uv.v1, t);
        }
        mesh.AddQuad(part.min, part.max, partUv, VertexColor());
        return;
    }

    // Radial fills: a fan from the centre over the part of the rectangle the sweep covers.
    constexpr float kPi = 3.14159265358979f;
    // The origin is a plain int that indexes the four-entry tables below, so it is held to 0..3
    // here. The straight fills above only tell zero from non-zero.
    const int origin = std::clamp(fillOrigin_, 0, 3);
    glm::vec2 centre = rect.Center();
    float start = 0.0f;  // degrees, counter-clockwise from +x
    float range = 360.0f;
    if (fillMethod_ == FillMethod::Radial360) {
        const float starts[4] = {-90.0f, 0.0f, 90.0f, 180.0f};  // bottom, right, top, left
        start = starts[origin];
    } else if (fillMethod_ == FillMethod::Radial180) {
        range = 180.0f;
        const glm::vec2 centres[4] = {{rect.Center().x, rect.min.y},
                                      {rect.min.x, rect.Center().y},
                                      {rect.Center().x, rect.max.y},
                                      {rect.max.x, rect.Center().y}};
        const float facing[4] = {90.0f, 0.0f, -90.0f, 180.0f};
        centre = centres[origin];
        // The facing angle points into the rectangle, and the sweep starts a quarter turn to one
        // side of it. From the bottom edge, facing 90, a clockwise fill starts at 180 (left) and
        // ends at 0 (right).
        start = fillClockwise_ ? facing[origin] + 90.0f : facing[origin] - 90.0f;
    } else {
        range = 90.0f;
        const glm::vec2 corners[4] = {
            rect.min, {rect.min.x, rect.max.y}, rect.max, {rect.max.x, rect.min.y}};
        const float facing[4] = {45.0f, -45.0f, -135.0f, 135.0f};
        centre = corners[origin];
        start = fillClockwise_ ? facing[origin] + 45.0f : facing[origin] - 45.0f;
    }
    const float sweep = range * t;
    const float direction = fillClockwise_ ? -1.0f : 1.0f;

    // Follows a ray from the centre to the first side it meets, by taking the shortest of the
    // distances to the sides it heads for. Components near zero are ignored: a ray along the edge
    // that holds the centre can have a tiny rounding residue, which would otherwise give distance
    // zero and collapse the point onto the centre.
    auto edgePoint = [&](float degrees) {
        const glm::vec2 d{std::cos(degrees * kPi / 180.0f), std::sin(degrees * kPi / 180.0f)};
        float best = 1e30f;
        if (d.x > 1e-6f) best = std::min(best, (rect.max.x - centre.x) / d.x);
        if (d.x < -1e-6f) best = std::min(best, (rect.min.x - centre.x) / d.x);
        if (d.y > 1e-6f) best = std::min(best, (rect.max.y - centre.y) / d.y);
        if (d.y < -1e-6f) best = std::min(best, (rect.min.y - centre.y) / d.y);
        return centre + d * best;
    };
    auto vertex = [&](glm::vec2 p) {
        const glm::vec2 f = (p - rect.min) / glm::max(rect.Size(), glm::vec2(1e-6f));
        return MeshVertex{p, VertexColor(), {Mix(uv.u0, uv.u1, f.x), Mix(uv.v1, uv.v0, f.y)}};
    };

    // The boundary: the sweep's first ray, every corner inside the sweep, its last ray.
    glm::vec2 points[8];
    int count = 0;
    // There are at most six points, two rays and four corners, so the array has room. On a square
    // filled to 0.5 clockwise from the top, they are the top middle, top right, bottom right and
    // bottom middle, which make three triangles.
    points[count++] = edgePoint(start);
    float cornerAt[4];
    glm::vec2 cornerPos[4];
    int corners = 0;
    const glm::vec2 rectCorners[4] = {
        rect.min, {rect.min.x, rect.max.y}, rect.max, {rect.max.x, rect.min.y}};
    for (const glm::vec2& c : rectCorners) {
        const glm::vec2 d = c - centre;
        // A Radial90 centre is itself a corner and has no direction from the centre.
        if (glm::length(d) < 1e-3f) continue;
        float along = (std::atan2(d.y, d.x) * 180.0f / kPi - start) * direction;
        // Wraps the angle into 0..360. fmod keeps the sign of its input, hence the added turn:
        // with a clockwise start at 90, a corner at 135 gives -45 and becomes 315, near the end of
        // the sweep.
        along = std::fmod(std::fmod(along, 360.0f) + 360.0f, 360.0f);
        // A corner that lies on the first or last ray is left out, since edgePoint already
        // supplies that point.
        if (along > 1e-3f && along < sweep - 1e-3f) {
            int at = corners++;
            // Insertion sort by angle along the sweep. The fan joins neighbouring points, so
            // corners in any other order would make its triangles overlap.
            while (at > 0 && cornerAt[at - 1] > along) {
                cornerAt[at] = cornerAt[at - 1];
                cornerPos[at] = cornerPos[at - 1];
                --at;
            }
            cornerAt[at] = along;
            cornerPos[at] = c;
        }
    }
    for (int i = 0; i < corners; ++i) points[count++] = cornerPos[i];
    points[count++] = edgePoint(start + direction * sweep);
    const MeshVertex middle = vertex(centre);
    for (int i = 0; i + 1 < count; ++i) {
        mesh.AddTriangle(middle, vertex(points[i]), vertex(points[i + 1]));
    }
}

void RawImage::Describe(Type<RawImage>& type) {
    type.Base<Graphic>();
    type.Field("texture", &RawImage::texture_, Optional);
    type.Field("uvRect", &RawImage::uvRect_, Optional);
}

void RawImage::SetTexture(TextureRef texture) {
    texture_ = std::move(texture);
    SetDirty();
}

void RawImage::SetUvRect(glm::vec4 rect) {
    uvRect_ = rect;
    SetDirty();
}

void RawImage::SetNativeSize() {
    if (!texture_) return;
    // Counts only the part shown: a texture 512 wide with a uvRect width of 0.5 gives a rectangle
    // 256 wide.
    Transform().SetSize({texture_->Width() * uvRect_.z, texture_->Height() * uvRect_.w});
    SetDirty();
}

void RawImage::BuildMesh(Mesh& mesh) {
    const Rect rect = Transform().LocalRect();
    // Turns a region measured from the bottom left into v measured from the top. A y of 0 with
    // height 0.25, the bottom quarter, becomes v from 0.75 to 1.
    const engine::UvRect uv{uvRect_.x, 1.0f - (uvRect_.y + uvRect_.w), uvRect_.x + uvRect_.z,
                            1.0f - uvRect_.y};
    mesh.AddQuad(rect.min, rect.max, uv, VertexColor());
}

}  // namespace engine
