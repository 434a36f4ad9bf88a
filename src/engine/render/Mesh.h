// Geometry a UI graphic builds in its own rectangle's space. Colours stay straight and in floats
// here so that mesh effects and canvas groups can change them before they are packed.
#pragma once

#include "engine/core/Color.h"
#include "engine/render/Sprite.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <vector>

namespace engine {

struct MeshVertex {
    glm::vec2 position{0.0f};
    Color color;
    glm::vec2 uv{0.0f};
    // A second set of coordinates for effects that need more than the picture's own (a shadow's
    // spread, a position inside the quad); drawing itself reads only uv.
    glm::vec2 uv2{0.0f};
};

struct Mesh {
    std::vector<MeshVertex> vertices;
    std::vector<uint32_t> indices;

    void Clear() {
        vertices.clear();
        indices.clear();
    }
    bool Empty() const { return indices.empty(); }
    // An axis-aligned quad from min to max; uv.v0 is the top edge.
    void AddQuad(glm::vec2 min, glm::vec2 max, const UvRect& uv, const Color& color);
    // Any four corners: bottom left, top left, top right, bottom right, with their uvs.
    void AddQuad(const glm::vec2 corners[4], const glm::vec2 uvs[4], const Color& color);
    void AddTriangle(const MeshVertex& a, const MeshVertex& b, const MeshVertex& c);
};

}  // namespace engine
