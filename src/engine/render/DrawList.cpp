#include "engine/render/DrawList.h"

#include "engine/render/Mesh.h"

#include <algorithm>

namespace engine {

void DrawList::Clear() {
    vertexCount_ = 0;
    indexCount_ = 0;
    commands_.clear();
    clips_.resize(1);
}

uint16_t DrawList::AddClip(const Rect& world) {
    clips_.push_back(world);
    return static_cast<uint16_t>(clips_.size() - 1);
}

DrawVertex* DrawList::GrowVertices(size_t count) {
    if (vertexCount_ + count > vertices_.size()) vertices_.resize(vertexCount_ + count);
    DrawVertex* at = vertices_.data() + vertexCount_;
    vertexCount_ += count;
    return at;
}

uint32_t* DrawList::GrowIndices(size_t count) {
    if (indexCount_ + count > indices_.size()) indices_.resize(indexCount_ + count);
    uint32_t* at = indices_.data() + indexCount_;
    indexCount_ += count;
    commands_.back().indexCount += static_cast<uint32_t>(count);
    return at;
}

void DrawList::BeginCommand(const SortKey& key, const Texture* texture, Material material,
                            uint16_t clip) {
    const size_t added = commands_.size();
    commands_.push_back(
        DrawCommand{key, texture, material, clip, static_cast<uint32_t>(indexCount_), 0});
    // Whatever the command adds overwrites what its record says lies there, so the record is
    // taken aside and only a stamped addition writes a new one.
    if (added < filled_.size()) {
        before_ = filled_[added];
        filled_[added] = {};
    } else {
        before_ = {};
        filled_.emplace_back();
    }
}

bool DrawList::Kept(uint64_t stamp) {
    // A filling writes from the front to the back, so what the last filling put at the place
    // this one has reached has not been written over since.
    const Filled now{stamp, vertexCount_, indexCount_};
    filled_[commands_.size() - 1] = now;
    const bool kept = stamp != 0 && before_ == now;
    before_ = {};
    return kept;
}

uint32_t DrawList::AddVertex(const DrawVertex& vertex) {
    *GrowVertices(1) = vertex;
    return static_cast<uint32_t>(vertexCount_ - 1);
}

void DrawList::AddIndex(uint32_t index) { *GrowIndices(1) = index; }

void DrawList::AddQuad(const glm::vec2 corners[4], const UvRect& uv, uint32_t color) {
    const auto first = static_cast<uint32_t>(vertexCount_);
    DrawVertex* v = GrowVertices(4);
    v[0] = {corners[0], color, {uv.u0, uv.v1}};
    v[1] = {corners[1], color, {uv.u0, uv.v0}};
    v[2] = {corners[2], color, {uv.u1, uv.v0}};
    v[3] = {corners[3], color, {uv.u1, uv.v1}};
    uint32_t* out = GrowIndices(6);
    for (uint32_t i : kQuadIndices) *out++ = first + i;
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

void DrawList::AddPlaced(std::span<const DrawVertex> vertices, std::span<const uint32_t> indices,
                         uint64_t stamp) {
    const bool kept = Kept(stamp);
    const auto first = static_cast<uint32_t>(vertexCount_);
    DrawVertex* v = GrowVertices(vertices.size());
    uint32_t* out = GrowIndices(indices.size());
    if (kept) return;
    std::copy(vertices.begin(), vertices.end(), v);
    for (uint32_t i : indices) *out++ = first + i;
}

void DrawList::AddPlacedQuads(std::span<const DrawVertex> vertices, uint64_t stamp) {
    const bool kept = Kept(stamp);
    const auto first = static_cast<uint32_t>(vertexCount_);
    DrawVertex* v = GrowVertices(vertices.size());
    uint32_t* out = GrowIndices(vertices.size() / 4 * 6);
    if (kept) return;
    std::copy(vertices.begin(), vertices.end(), v);
    for (uint32_t corner = first; corner < first + vertices.size(); corner += 4) {
        for (uint32_t i : kQuadIndices) *out++ = corner + i;
    }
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
