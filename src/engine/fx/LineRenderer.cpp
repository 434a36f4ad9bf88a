/*
 * Turns the stored positions into one draw command whenever Draw runs: the points are flattened to
 * 2D world space in a reused buffer, closed if looping, and handed to AddLine with the widths,
 * gradient and joint settings.
 */
#include "engine/fx/LineRenderer.h"

#include "engine/fx/LineGeometry.h"
#include "engine/render/DrawList.h"
#include "engine/scene/SceneObject.h"
#include "engine/types/Fields.h"

namespace engine {

void LineRenderer::Describe(Type<LineRenderer>& type) {
    type.Base<CustomRenderer>();
    type.Field("positions", &LineRenderer::positions_, Optional);
    type.Field("startWidth", &LineRenderer::widthStart_, Optional);
    type.Field("endWidth", &LineRenderer::widthEnd_, Optional);
    type.Field("color", &LineRenderer::color_, Optional);
    type.Field("cornerVertices", &LineRenderer::cornerVertices_, Optional);
    type.Field("capVertices", &LineRenderer::capVertices_, Optional);
    type.Field("worldSpace", &LineRenderer::worldSpace_, Optional);
    type.Field("loop", &LineRenderer::loop_, Optional);
    type.Field("sprite", &LineRenderer::sprite_, Optional);
    type.Field("material", &LineRenderer::material_, Optional);
}

void LineRenderer::Draw(DrawList& list, uint32_t sequence) const {
    if (positions_.size() < 2) return;
    const glm::mat4& matrix = Transform().WorldMatrix();
    // points_ is mutable scratch: clearing keeps its capacity, so a line of steady length
    // allocates nothing here on later draws.
    points_.clear();
    for (const glm::vec3& p : positions_)
        points_.push_back(worldSpace_ ? glm::vec2(p) : glm::vec2(matrix * glm::vec4(p, 1.0f)));
    // Repeating the first point adds the closing edge, so positions A, B, C become A, B, C, A. The
    // size check above guarantees that front() exists.
    if (loop_) points_.push_back(points_.front());
    const Texture* texture = sprite_ && sprite_->texture ? sprite_->texture.get() : nullptr;
    list.BeginCommand(SortKey{sortingLayer_, sortingOrder_, -matrix[3].z, sequence}, texture,
                      material_);
    LineStyle style{widthStart_,     widthEnd_,    &color_,
                    cornerVertices_, capVertices_, texture ? sprite_->uv : UvRect{}};
    AddLine(list, points_, style);
}

}  // namespace engine
