#include "engine/render/DrawList.h"

#include "engine/render/Mesh.h"

#include <algorithm>

namespace engine {

void DrawList::Clear() {
    vertices_.clear();
    indices_.clear();
    commands_.clear();
    clips_.resize(1);
}

uint16_t DrawList::AddClip(const Rect& world) {
    clips_.push_back(world);
    return static_cast<uint16_t>(clips_.size() - 1);
}

void DrawList::BeginCommand(const SortKey& key, const Texture* texture, Material material,
                            uint16_t clip) {
    commands_.push_back(
        DrawCommand{key, texture, material, clip, static_cast<uint32_t>(indices_.size()), 0});
}

uint32_t DrawList::AddVertex(const DrawVertex& vertex) {
    vertices_.push_back(vertex);
    return static_cast<uint32_t>(vertices_.size() - 1);
}

void DrawList::AddIndex(uint32_t index) {
    indices_.push_back(index);
    ++commands_.back().indexCount;
}

void DrawList::AddQuad(const glm::vec2 corners[4], const UvRect& uv, uint32_t color) {
    const auto first = static_cast<uint32_t>(vertices_.size());
    vertices_.push_back({corners[0], color, {uv.u0, uv.v1}});
    vertices_.push_back({corners[1], color, {uv.u0, uv.v0}});
    vertices_.push_back({corners[2], color, {uv.u1, uv.v0}});
    vertices_.push_back({corners[3], color, {uv.u1, uv.v1}});
    for (uint32_t i : kQuadIndices) indices_.push_back(first + i);
    commands_.back().indexCount += 6;
}

void PlaceMesh(const Mesh& mesh, const glm::mat4& matrix, float alpha,
               std::vector<DrawVertex>& out) {
    const glm::vec2 right(matrix[0]);
    const glm::vec2 up(matrix[1]);
    const glm::vec2 origin(matrix[3]);
    out.resize(mesh.vertices.size());
    for (size_t i = 0; i < mesh.vertices.size(); ++i) {
        const MeshVertex& v = mesh.vertices[i];
        const glm::vec2 world = origin + right * v.position.x + up * v.position.y;
        out[i] = {world, v.color.WithAlpha(v.color.a * alpha).PremultipliedRgba(), v.uv};
    }
}

void DrawList::AddMesh(const Mesh& mesh, const glm::mat4& matrix, float alpha) {
    PlaceMesh(mesh, matrix, alpha, placed_);
    AddPlaced(placed_, mesh.indices);
}

void DrawList::AddPlaced(const std::vector<DrawVertex>& vertices,
                         const std::vector<uint32_t>& indices) {
    const auto first = static_cast<uint32_t>(vertices_.size());
    vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
    const size_t at = indices_.size();
    indices_.resize(at + indices.size());
    for (size_t i = 0; i < indices.size(); ++i) indices_[at + i] = first + indices[i];
    commands_.back().indexCount += static_cast<uint32_t>(indices.size());
}

void DrawList::AddPlacedQuads(const std::vector<DrawVertex>& vertices) {
    const auto first = static_cast<uint32_t>(vertices_.size());
    vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
    const size_t at = indices_.size();
    const size_t count = vertices.size() / 4 * 6;
    indices_.resize(at + count);
    uint32_t* out = indices_.data() + at;
    for (uint32_t corner = first; corner < first + vertices.size(); corner += 4) {
        for (uint32_t i : kQuadIndices) *out++ = corner + i;
    }
    commands_.back().indexCount += static_cast<uint32_t>(count);
}

void DrawList::Sort() {
    const auto before = [](const DrawCommand& a, const DrawCommand& b) { return a.key < b.key; };
    if (std::is_sorted(commands_.begin(), commands_.end(), before)) return;
    // Commands come in runs of one sorting (a canvas between the canvases inside it that override
    // its sorting), numbered in the order they were added. When the numbers rise through the whole
    // list, no two runs interleave, so putting the runs in order puts the commands in order: a
    // screen's few dozen runs instead of its hundreds of commands.
    runs_.clear();
    bool rising = true;
    for (uint32_t i = 0; i < commands_.size(); ++i) {
        const SortKey& key = commands_[i].key;
        if (i > 0) {
            const SortKey& last = commands_[i - 1].key;
            if (key.sequence <= last.sequence) {
                rising = false;
                break;
            }
            if (key.layer == last.layer && key.order == last.order && key.depth == last.depth) {
                ++runs_.back().count;
                continue;
            }
        }
        runs_.push_back({i, 1});
    }
    if (!rising) {
        // Sequences are unique within a frame, so a plain sort keeps equal keys in order and,
        // unlike a stable sort, needs no scratch memory.
        std::sort(commands_.begin(), commands_.end(), before);
        return;
    }
    std::sort(runs_.begin(), runs_.end(), [this](const Run& a, const Run& b) {
        return commands_[a.first].key < commands_[b.first].key;
    });
    sorted_.clear();
    for (const Run& run : runs_) {
        const auto from = commands_.begin() + run.first;
        sorted_.insert(sorted_.end(), from, from + run.count);
    }
    commands_.swap(sorted_);
}

}  // namespace engine
