#include "engine/render/DrawList.h"

#include "engine/core/Stamp.h"
#include "engine/render/Mesh.h"

#include <algorithm>

namespace engine {

void DrawList::Clear() {
    vertexCount_ = 0;
    indexCount_ = 0;
    lastCommandCount_ = commandCount_;
    commandCount_ = 0;
    clipCount_ = 1;
    sortedUsed_ = false;
    lastFilling_ = filling_;
    filling_ = NewStamp();
}

void DrawList::Keep(const Cursor& to) {
    vertexCount_ = to.vertices;
    indexCount_ = to.indices;
    commandCount_ = to.commands;
    clipCount_ = to.clips;
}

uint16_t DrawList::AddClip(const Rect& world) {
    if (clipCount_ == clips_.size()) {
        clips_.push_back(world);
    } else {
        clips_[clipCount_] = world;
    }
    return static_cast<uint16_t>(clipCount_++);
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
    commands_[commandCount_ - 1].indexCount += static_cast<uint32_t>(count);
    return at;
}

void DrawList::BeginCommand(const SortKey& key, const Texture* texture, Material material,
                            uint16_t clip) {
    const size_t added = commandCount_++;
    const DrawCommand command{key, texture, material, clip, static_cast<uint32_t>(indexCount_), 0};
    if (added == commands_.size()) {
        commands_.push_back(command);
    } else {
        commands_[added] = command;
    }
    // Whatever the command adds overwrites what its record says lies there, so the record is
    // taken aside and only a stamped addition writes a new one. Records past the last filling's
    // commands are older, and that filling may have written over what they name.
    before_ = added < lastCommandCount_ ? filled_[added] : Filled{};
    if (added < filled_.size()) {
        filled_[added] = {};
    } else {
        filled_.emplace_back();
    }
}

bool DrawList::Kept(uint64_t stamp) {
    // A filling writes from the front to the back, so what the last filling put at the place
    // this one has reached has not been written over since.
    const Filled now{stamp, vertexCount_, indexCount_};
    filled_[commandCount_ - 1] = now;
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
    const auto begin = commands_.begin();
    const auto end = begin + commandCount_;
    sortedUsed_ = false;
    if (std::is_sorted(begin, end, before)) return;
    sortedUsed_ = true;
    // Commands come in runs of one sorting (a canvas between the canvases inside it that override
    // its sorting), numbered in the order they were added. When the numbers rise through the whole
    // list, no two runs interleave, so putting the runs in order puts the commands in order: a
    // screen's few dozen runs instead of its hundreds of commands. The same holds when the list
    // comes in stretches that each rise, every one numbered below all those added before it (the
    // canvases, then the sprites drawn under them).
    runs_.clear();
    bool rising = true;
    uint32_t below = UINT32_MAX;  // what the stretch being read stays under
    uint32_t stretch = 0;         // the number its first command has
    for (uint32_t i = 0; i < commandCount_; ++i) {
        const SortKey& key = commands_[i].key;
        if (i == 0) {
            stretch = key.sequence;
        } else {
            const SortKey& last = commands_[i - 1].key;
            if (key.sequence <= last.sequence) {
                below = stretch;
                stretch = key.sequence;
            }
            if (key.sequence >= below) {
                rising = false;
                break;
            }
            if (key.sequence > last.sequence && key.layer == last.layer &&
                key.order == last.order && key.depth == last.depth) {
                ++runs_.back().count;
                continue;
            }
        }
        runs_.push_back({i, 1});
    }
    sorted_.clear();
    if (!rising) {
        // Sequences are unique within a filling, so a plain sort keeps equal keys in order.
        sorted_.insert(sorted_.end(), begin, end);
        std::sort(sorted_.begin(), sorted_.end(), before);
        return;
    }
    std::sort(runs_.begin(), runs_.end(), [this](const Run& a, const Run& b) {
        return commands_[a.first].key < commands_[b.first].key;
    });
    for (const Run& run : runs_) {
        const auto from = begin + run.first;
        sorted_.insert(sorted_.end(), from, from + run.count);
    }
}

}  // namespace engine
