// The triangles of a wide line through points, shared by LineRenderer and TrailRenderer. Width
// and colour change along the line by distance (0 at the first point, 1 at the last). With no
// corner vertices the joints are mitred; with some, each joint is rounded by a fan of that many
// extra points on its outer side. Cap vertices round both ends the same way.
#pragma once

#include "engine/core/Color.h"
#include "engine/fx/FxValues.h"
#include "engine/render/Sprite.h"

#include <glm/glm.hpp>

#include <span>

namespace engine {

class DrawList;

struct LineStyle {
    float widthStart = 10.0f;
    float widthEnd = 10.0f;
    const Gradient* color = nullptr;  // white when none
    int cornerVertices = 0;
    int capVertices = 0;
    UvRect uv;  // u runs along the line, v across it
};

// Adds the line's vertices and indices to the list's current command. Fewer than two distinct
// points add nothing.
void AddLine(DrawList& list, std::span<const glm::vec2> points, const LineStyle& style);

}  // namespace engine
