/*
 * Appends quads and triangles to the mesh's arrays, leaving earlier shapes in place.
 */
#include "engine/render/Mesh.h"

namespace engine {

void Mesh::AddQuad(glm::vec2 min, glm::vec2 max, const UvRect& uv, const Color& color) {
    const glm::vec2 corners[4] = {min, {min.x, max.y}, max, {max.x, min.y}};
    // The lower corners take v1 and the upper ones v0, because y grows upwards here.
    const glm::vec2 uvs[4] = {{uv.u0, uv.v1}, {uv.u0, uv.v0}, {uv.u1, uv.v0}, {uv.u1, uv.v1}};
    AddQuad(corners, uvs, color);
}

void Mesh::AddQuad(const glm::vec2 corners[4], const glm::vec2 uvs[4], const Color& color) {
    // Taken before the vertices are added: with 8 there already, the indices become 8 9 10 and 8
    // 10 11.
    const auto first = static_cast<uint32_t>(vertices.size());
    for (int i = 0; i < 4; ++i) vertices.push_back({corners[i], color, uvs[i]});
    for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) indices.push_back(first + i);
}

void Mesh::AddTriangle(const MeshVertex& a, const MeshVertex& b, const MeshVertex& c) {
    const auto first = static_cast<uint32_t>(vertices.size());
    vertices.push_back(a);
    vertices.push_back(b);
    vertices.push_back(c);
    for (uint32_t i : {0u, 1u, 2u}) indices.push_back(first + i);
}

}  // namespace engine
