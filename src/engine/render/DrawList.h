// One frame's geometry in world space, as commands the renderer sorts and batches. Order is
// sorting layer, then order within the layer, then depth, then hierarchy sequence; consecutive
// commands with one texture, material and clip become one draw call. Buffers are kept between
// frames so that a steady frame allocates nothing, and so is what they hold: vertices that were
// placed already come with a stamp, and a list filled again in the same order keeps those of
// its last filling whose stamp and place are the same instead of copying them again. Whoever
// fills it can also keep a whole stretch of its last filling (Keep), commands and clips too.
#pragma once

#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Transform.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <span>
#include <vector>

namespace engine {

struct Mesh;

// How a quad's four corners (bottom left, top left, top right, bottom right) make two triangles.
inline constexpr uint32_t kQuadIndices[6] = {0, 1, 2, 0, 2, 3};

// Laid out as SDL_Vertex so that batches go to the GPU without conversion.
struct DrawVertex {
    glm::vec2 position{0.0f};
    uint32_t color = 0xffffffff;  // premultiplied bytes R, G, B, A in memory order
    glm::vec2 uv{0.0f};
};

struct SortKey {
    int32_t layer = 0;      // the sorting layer's position (SortingLayers)
    int32_t order = 0;      // order within the layer
    float depth = 0.0f;     // larger is nearer the viewer and drawn later
    uint32_t sequence = 0;  // hierarchy order, set by the renderer

    auto operator<=>(const SortKey&) const = default;
};

struct DrawCommand {
    SortKey key;
    const Texture* texture = nullptr;  // nullptr draws untextured (white)
    Material material = Material::Normal;
    uint16_t clip = 0;  // index into Clips(); 0 is no clip
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
};

// A mesh's vertices in world space with their colours packed, as a draw list holds them.
void PlaceMesh(const Mesh& mesh, const glm::mat4& matrix, float alpha,
               std::vector<DrawVertex>& out);

class DrawList {
public:
    // Starts a filling.
    void Clear();
    // Names a filling: a number unique in the process, new at each Clear.
    uint64_t Filling() const { return filling_; }
    uint64_t LastFilling() const { return lastFilling_; }

    // How far a filling has come.
    struct Cursor {
        uint32_t commands = 0;
        uint32_t clips = 1;
        size_t vertices = 0;
        size_t indices = 0;
        bool operator==(const Cursor&) const = default;
    };
    Cursor At() const {
        return {commandCount_, static_cast<uint32_t>(clipCount_), vertexCount_, indexCount_};
    }
    // Keeps what the last filling added from here (At() now) to the given cursor, as it was:
    // for a filler that knows none of it would come out otherwise, and that the last filling
    // (LastFilling) reached here at the same cursor.
    void Keep(const Cursor& to);

    // A clip rectangle in world space (axis-aligned); returns its index for BeginCommand.
    uint16_t AddClip(const Rect& world);
    std::span<const Rect> Clips() const { return {clips_.data(), clipCount_}; }

    // Starts a command; the vertices and indices added next belong to it.
    void BeginCommand(const SortKey& key, const Texture* texture, Material material,
                      uint16_t clip = 0);
    // Corners bottom left, top left, top right, bottom right.
    void AddQuad(const glm::vec2 corners[4], const UvRect& uv, uint32_t color);
    // Vertices placed already (PlaceMesh), with the mesh's indices. The stamp names these
    // vertices and indices: whoever places them gives them a new one each time, unique in the
    // process, or 0 to have them copied always.
    void AddPlaced(std::span<const DrawVertex> vertices, std::span<const uint32_t> indices,
                   uint64_t stamp = 0);
    // Vertices placed already that are quads indexed as kQuadIndices says.
    void AddPlacedQuads(std::span<const DrawVertex> vertices, uint64_t stamp = 0);
    // Raw access for callers that write their own geometry (debug GUI).
    uint32_t AddVertex(const DrawVertex& vertex);
    void AddIndex(uint32_t index);

    // Sorts the commands; give each command its own sequence so that ties keep their order.
    void Sort();

    std::span<const DrawVertex> Vertices() const { return {vertices_.data(), vertexCount_}; }
    std::span<const uint32_t> Indices() const { return {indices_.data(), indexCount_}; }
    // Commands in the order they were added, and in drawing order after Sort.
    std::span<const DrawCommand> Commands() const {
        if (sortedUsed_) return sorted_;
        return {commands_.data(), commandCount_};
    }
    bool Empty() const { return commandCount_ == 0; }

private:
    // Room for count more vertices or indices at the end; what lies past the end stays.
    DrawVertex* GrowVertices(size_t count);
    uint32_t* GrowIndices(size_t count);
    // True when the command being added drew the same stamp from the same place at the last
    // filling; records what it draws now either way.
    bool Kept(uint64_t stamp);

    // Sized to the most a filling has held; the counts say how much of it this one holds.
    std::vector<DrawVertex> vertices_;
    std::vector<uint32_t> indices_;
    size_t vertexCount_ = 0;
    size_t indexCount_ = 0;
    // In the order they were added, so that the next filling finds them where they were.
    std::vector<DrawCommand> commands_;
    uint32_t commandCount_ = 0;
    uint32_t lastCommandCount_ = 0;  // the last filling's
    // What each command of the last filling, in the order they were added, drew where.
    struct Filled {
        uint64_t stamp = 0;  // 0: nothing placed to keep
        size_t vertex = 0;
        size_t index = 0;
        bool operator==(const Filled&) const = default;
    };
    std::vector<Filled> filled_;
    Filled before_;  // the record of the command being added, from the last filling
    std::vector<Rect> clips_{Rect{}};
    size_t clipCount_ = 1;
    uint64_t filling_ = 0;
    uint64_t lastFilling_ = 0;
    // Sort's scratch: stretches of commands with one sorting, and the commands in drawing order
    // when that is not the order they were added in.
    struct Run {
        uint32_t first = 0;
        uint32_t count = 0;
    };
    std::vector<Run> runs_;
    std::vector<DrawCommand> sorted_;
    bool sortedUsed_ = false;
};

}  // namespace engine
