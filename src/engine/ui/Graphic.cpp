/*
 * Builds and caches the mesh of a UI graphic, lets effects on the same object rework it, and
 * places the result in the world. GetMesh rebuilds when the graphic is dirty, its size has changed
 * or MeshStale says so. PlacedVertices builds on it and transforms the vertices again only if the
 * mesh version, the transform version or the alpha differs from last time. Effects run in
 * component order, each on the output of the one before.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/Stamp.h"
#include "engine/scene/SceneObject.h"
#include "engine/types/Fields.h"
#include "engine/types/TypeRegistry.h"
#include "engine/ui/Canvas.h"

namespace engine {

void Graphic::Describe(Type<Graphic>& type) {
    type.Field("color", &Graphic::color_, Optional);
    type.Field("raycastTarget", &Graphic::raycastTarget_, Optional);
    type.Field("material", &Graphic::material_, Optional);
}

void Graphic::SetColor(const engine::Color& color) {
    if (color == color_) return;
    color_ = color;
    SetDirty();
}

namespace {
// Tells whether each run of four vertices is drawn by six indices in the kQuadIndices pattern.
// Quad 2, for example, has its vertices from 8 and its indices from 12. Six vertices fail the
// count check, since they make one quad with two left over; an empty mesh passes.
bool IsQuads(const Mesh& mesh) {
    const size_t quads = mesh.vertices.size() / 4;
    if (mesh.vertices.size() != quads * 4 || mesh.indices.size() != quads * 6) return false;
    for (size_t q = 0; q < quads; ++q) {
        const uint32_t* at = &mesh.indices[q * 6];
        const auto first = static_cast<uint32_t>(q * 4);
        for (size_t i = 0; i < 6; ++i) {
            if (at[i] != first + kQuadIndices[i]) return false;
        }
    }
    return true;
}
}  // namespace

const Mesh& Graphic::GetMesh() {
    // While the transform has not moved, its rectangle is the one the mesh was last checked
    // against, and the walk need not work it out again.
    const uint32_t version = Transform().Version();
    if (!dirty_ && version == checkedTransform_ && !MeshStale()) return mesh_;
    const glm::vec2 size = Transform().Size();
    // Noted before the size test, so that a graphic that moved without changing size takes the
    // quicker exit above next time.
    checkedTransform_ = version;
    if (!dirty_ && size == builtSize_ && !MeshStale()) return mesh_;
    mesh_.Clear();
    BuildMesh(mesh_);
    for (const auto& component : Object().Components()) {
        if (!component->Alive() || !component->Enabled()) continue;
        if (component->DrawRole() == DrawRole::MeshEffect) {
            // The cast relies on the MeshEffect draw role, as no type test is made.
            static_cast<MeshEffect*>(component.get())->ModifyMesh(mesh_);
        }
    }
    dirty_ = false;
    builtSize_ = size;
    // The version and the facts below are taken after the effects have run, since those may change
    // the vertex count or empty the mesh.
    ++meshVersion_;
    quads_ = IsQuads(mesh_);
    meshEmpty_ = mesh_.Empty();
    builtTexture_ = MainTexture();
    return mesh_;
}

// GetMesh has to come first, because it brings meshVersion_ and meshEmpty_ up to date. The
// returned reference is to a shared buffer that a later call may overwrite.
const std::vector<DrawVertex>& Graphic::PlacedVertices(float alpha) {
    static const std::vector<DrawVertex> kNone;
    const Mesh& mesh = GetMesh();
    if (meshEmpty_) return kNone;
    const uint32_t transform = Transform().Version();
    if (placedMesh_ != meshVersion_ || placedTransform_ != transform || placedAlpha_ != alpha) {
        PlaceMesh(mesh, Transform().WorldMatrix(), alpha, placed_);
        placedMesh_ = meshVersion_;
        placedTransform_ = transform;
        placedAlpha_ = alpha;
        // A new stamp is taken only when the vertices were placed again, so an unchanged stamp
        // means unchanged vertices.
        placedStamp_ = NewStamp();
    }
    return placed_;
}

// Begins at the graphic's own object and climbs past disabled canvases; null when no enabled one
// is found.
Canvas* Graphic::OwnerCanvas() const {
    for (const SceneObject* o = &Object(); o; o = o->Parent()) {
        Canvas* canvas = o->GetComponent<Canvas>();
        if (canvas && canvas->Enabled()) return canvas;
    }
    return nullptr;
}

// The point is brought into local space, so rotation and scale are accounted for. The test is
// against the rectangle, not the mesh, and does not look at raycastTarget_.
bool Graphic::HitTest(glm::vec2 world) const {
    const glm::vec3 local = Transform().InverseTransformPoint(glm::vec3(world, 0.0f));
    return Transform().LocalRect().Contains(glm::vec2(local));
}

void MeshEffect::Describe(Type<MeshEffect>&) {}

// Marks the graphic on the same object for rebuilding, since effects are applied only during a
// rebuild. Without a graphic it does nothing.
void MeshEffect::Touch() {
    if (auto* graphic = Object().GetComponent<Graphic>()) graphic->SetDirty();
}

void Shadow::Describe(Type<Shadow>& type) {
    type.Base<MeshEffect>();
    type.Field("effectColor", &Shadow::effectColor_, Optional);
    type.Field("effectDistance", &Shadow::effectDistance_, Optional);
    type.Field("useGraphicAlpha", &Shadow::useGraphicAlpha_, Optional);
}

void Shadow::SetEffectColor(const engine::Color& color) {
    effectColor_ = color;
    Touch();
}

void Shadow::SetEffectDistance(glm::vec2 distance) {
    effectDistance_ = distance;
    Touch();
}

// Expects offsets to hold at least as many entries as copies. The result has copies + 1 times the
// vertices and indices.
void Shadow::AddCopies(Mesh& mesh, const glm::vec2* offsets, int copies) const {
    // The copies go first so that they draw under the original.
    const size_t count = mesh.vertices.size();
    const size_t indexCount = mesh.indices.size();
    Mesh out;
    out.vertices.reserve(count * static_cast<size_t>(copies + 1));
    out.indices.reserve(indexCount * static_cast<size_t>(copies + 1));
    for (int c = 0; c < copies; ++c) {
        const auto base = static_cast<uint32_t>(out.vertices.size());
        for (const MeshVertex& v : mesh.vertices) {
            engine::Color color = effectColor_;
            // Only the alpha is taken from the vertex: an effect alpha of 0.5 on a vertex at 0.5
            // gives 0.25, so the copy fades along with the graphic.
            if (useGraphicAlpha_) color.a *= v.color.a;
            out.vertices.push_back({v.position + offsets[c], color, v.uv, v.uv2});
        }
        // Indices are shifted to the copy's own vertices. For a mesh of 4 vertices the second copy
        // starts at 4, so index 2 becomes 6.
        for (uint32_t i : mesh.indices) out.indices.push_back(base + i);
    }
    const auto base = static_cast<uint32_t>(out.vertices.size());
    out.vertices.insert(out.vertices.end(), mesh.vertices.begin(), mesh.vertices.end());
    for (uint32_t i : mesh.indices) out.indices.push_back(base + i);
    // The result is built aside and swapped in last, because every copy reads the untouched
    // original.
    mesh = std::move(out);
}

// One copy, so the single distance serves as an array of one offset.
void Shadow::ModifyMesh(Mesh& mesh) { AddCopies(mesh, &effectDistance_, 1); }

void Outline::Describe(Type<Outline>& type) { type.Base<Shadow>(); }

// Places a copy at each of the four diagonals and then the original. A quad of 4 vertices and 6
// indices grows to 20 and 30.
void Outline::ModifyMesh(Mesh& mesh) {
    const glm::vec2 d = effectDistance_;
    const glm::vec2 offsets[4] = {{d.x, d.y}, {d.x, -d.y}, {-d.x, d.y}, {-d.x, -d.y}};
    AddCopies(mesh, offsets, 4);
}

}  // namespace engine
