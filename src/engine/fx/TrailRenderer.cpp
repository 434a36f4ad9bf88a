/*
 * Records the object's path in OnLateFrame and rebuilds a line from it in Draw. The points stay
 * ordered oldest first, so expiry and the size cap both remove from the front, while Draw walks
 * them backwards to begin at the head.
 */
#include "engine/fx/TrailRenderer.h"

#include "engine/fx/LineGeometry.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"
#include "engine/types/Fields.h"

namespace engine {

void TrailRenderer::Describe(Type<TrailRenderer>& type) {
    type.Base<CustomRenderer>();
    type.Field("time", &TrailRenderer::time_, Optional);
    type.Field("minVertexDistance", &TrailRenderer::minVertexDistance_, Optional);
    type.Field("startWidth", &TrailRenderer::widthStart_, Optional);
    type.Field("endWidth", &TrailRenderer::widthEnd_, Optional);
    type.Field("color", &TrailRenderer::color_, Optional);
    type.Field("emitting", &TrailRenderer::emitting_, Optional);
    type.Field("sprite", &TrailRenderer::sprite_, Optional);
    type.Field("material", &TrailRenderer::material_, Optional);
    type.Method("Clear", &TrailRenderer::Clear);
}

void TrailRenderer::OnEnable() {
    CustomRenderer::OnEnable();
    points_.reserve(MaxPoints);
    line_.reserve(MaxPoints + 1);
    now_ = Object().OwnerScene().Clock().Now();
}

void TrailRenderer::OnLateFrame() {
    now_ = Object().OwnerScene().Clock().Now();
    // With a time of 0.5 and now_ at 10, points born before 9.5 go. This runs before the emitting
    // check, so a trail that is switched off still shortens.
    const double oldest = now_ - time_;
    size_t expired = 0;
    while (expired < points_.size() && points_[expired].born < oldest) ++expired;
    points_.erase(points_.begin(), points_.begin() + static_cast<ptrdiff_t>(expired));
    if (!emitting_) return;
    const glm::vec2 head(Transform().Position());
    // Below the minimum distance nothing is recorded, yet Draw still starts at the object's exact
    // position, so the line stays attached to it.
    if (!points_.empty() && glm::distance(points_.back().position, head) < minVertexDistance_)
        return;
    if (points_.size() == MaxPoints) points_.erase(points_.begin());
    points_.push_back({head, now_});
}

void TrailRenderer::Draw(DrawList& list, uint32_t sequence) const {
    line_.clear();
    if (emitting_) line_.push_back(glm::vec2(Transform().Position()));
    for (size_t i = points_.size(); i-- > 0;) {
        // On the frame a point is recorded it can equal the head. The check skips such repeats,
        // which would be segments of zero length.
        if (line_.empty() || line_.back() != points_[i].position)
            line_.push_back(points_[i].position);
    }
    if (line_.size() < 2) return;
    const Texture* texture = sprite_ && sprite_->texture ? sprite_->texture.get() : nullptr;
    list.BeginCommand(
        SortKey{sortingLayer_, sortingOrder_, -Transform().WorldMatrix()[3].z, sequence}, texture,
        material_);
    LineStyle style{widthStart_, widthEnd_, &color_, 0, 0, texture ? sprite_->uv : UvRect{}};
    AddLine(list, line_, style);
}

}  // namespace engine
