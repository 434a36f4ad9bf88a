// The base of everything a canvas draws: a colour, a material, whether it catches the pointer,
// and a mesh built in the rectangle's own space. The mesh is rebuilt only after SetDirty or a
// change of the rectangle's size; mesh effects on the same object then change it.
#pragma once

#include "engine/core/Color.h"
#include "engine/render/DrawList.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

#include <glm/glm.hpp>

namespace engine {

template <class T>
class Type;
class Canvas;
class Texture;

class Graphic : public Component {
public:
    Graphic() { SetDrawRole(engine::DrawRole::Graphic); }
    static void Describe(Type<Graphic>& type);

    const engine::Color& Color() const { return color_; }
    void SetColor(const engine::Color& color);
    float Alpha() const { return color_.a; }
    void SetAlpha(float alpha) { SetColor(color_.WithAlpha(alpha)); }
    bool RaycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool value) { raycastTarget_ = value; }
    engine::Material Material() const { return material_; }
    void SetMaterial(engine::Material material) {
        if (material == material_) return;
        material_ = material;
        MarkDrawChanged();
    }

    // Asks for the mesh to be built again before the next draw.
    void SetDirty() {
        dirty_ = true;
        MarkDrawChanged();
    }
    // The mesh with mesh effects applied, rebuilt when needed.
    const Mesh& GetMesh();
    // The mesh placed in the world as the renderer draws it, with the canvas groups' alpha;
    // empty when the mesh draws nothing. It is kept while the mesh, the world matrix and the
    // alpha stay the same, which for most of a screen is every frame.
    const std::vector<DrawVertex>& PlacedVertices(float alpha);
    // Names what PlacedVertices holds, with the indices that go with it: a number unique in
    // the process, new each time the vertices are placed, which lets a draw list keep them.
    uint64_t PlacedStamp() const { return placedStamp_; }
    // Asks the processor to fetch the graphic itself; once it is in, Prefetch fetches what
    // PlacedVertices reads next: the transform's version and the placed vertices. A walk that
    // calls both a few graphics ahead finds each one in cache instead of waiting on memory.
    void PrefetchSelf() const {
        __builtin_prefetch(this);
        __builtin_prefetch(reinterpret_cast<const char*>(this) + 64);
    }
    void Prefetch() const {
        Transform().PrefetchVersion();
        if (!placed_.empty()) __builtin_prefetch(placed_.data());
    }
    // True when the mesh is quads of four vertices each, indexed as Mesh::AddQuad indexes them,
    // so that a draw list can write its indices without reading them.
    bool MeshIsQuads() const { return quads_; }
    // The indices of the mesh as it was last built (by GetMesh or PlacedVertices), without
    // asking again whether it must be built anew.
    const std::vector<uint32_t>& BuiltIndices() const { return mesh_.indices; }
    // The texture the mesh samples; nullptr draws plain colour. It is asked when the mesh is
    // built, so a graphic that samples another texture must be set dirty (SetDirty).
    virtual const Texture* MainTexture() const { return nullptr; }
    // The texture of the mesh as it was last built, as the renderer draws it.
    const Texture* BuiltTexture() const { return builtTexture_; }

    // The nearest enabled canvas at or above this object.
    Canvas* OwnerCanvas() const;
    // True when a world point falls inside the rectangle (the pointer's hit test).
    virtual bool HitTest(glm::vec2 world) const;
    // The size the content wants (text and images answer; layout groups ask).
    virtual glm::vec2 PreferredSize() const { return Transform().Size(); }

    void OnEnable() override { SetDirty(); }

protected:
    // Builds the mesh in local rect space; the caller has cleared it.
    virtual void BuildMesh(Mesh& mesh) = 0;
    // True when the built mesh went stale for a reason of the graphic's own (text whose glyph
    // page started over).
    virtual bool MeshStale() const { return false; }
    // The colour every vertex gets unless BuildMesh says otherwise.
    engine::Color VertexColor() const { return color_; }

private:
    // What the canvas walk reads every frame comes first, right after the component's own
    // fields, so that a graphic costs the walk its first two cache lines.
    std::vector<DrawVertex> placed_;
    uint32_t placedMesh_ = 0;       // meshVersion_ that placed_ was made of
    uint32_t placedTransform_ = 0;  // the transform's version then
    float placedAlpha_ = -1.0f;
    uint32_t meshVersion_ = 0;       // counts the builds of mesh_
    uint32_t checkedTransform_ = 0;  // the transform's version when builtSize_ was last compared
    bool dirty_ = true;
    bool quads_ = false;
    bool meshEmpty_ = true;  // mesh_ draws nothing
    engine::Material material_ = engine::Material::Normal;
    const Texture* builtTexture_ = nullptr;  // MainTexture when mesh_ was built
    uint64_t placedStamp_ = 0;

    engine::Color color_;
    bool raycastTarget_ = true;
    glm::vec2 builtSize_{-1.0f};
    Mesh mesh_;
};

// Changes a graphic's mesh after it is built (outlines, shadows). Applied in component order.
class MeshEffect : public Component {
public:
    MeshEffect() { SetDrawRole(engine::DrawRole::MeshEffect); }
    static void Describe(Type<MeshEffect>& type);
    virtual void ModifyMesh(Mesh& mesh) = 0;

    void OnEnable() override { Touch(); }
    void OnDisable() override { Touch(); }

protected:
    // Marks the graphic on this object dirty after a change of the effect.
    void Touch();
};

// A copy of the mesh behind it, offset, in one colour.
class Shadow : public MeshEffect {
public:
    static void Describe(Type<Shadow>& type);
    void ModifyMesh(Mesh& mesh) override;

    const engine::Color& EffectColor() const { return effectColor_; }
    void SetEffectColor(const engine::Color& color);
    glm::vec2 EffectDistance() const { return effectDistance_; }
    void SetEffectDistance(glm::vec2 distance);

protected:
    // Puts copies of the vertices [0, count) behind them, shifted by each offset.
    void AddCopies(Mesh& mesh, const glm::vec2* offsets, int copies) const;

    engine::Color effectColor_ = engine::Color{0, 0, 0, 0.5f};
    glm::vec2 effectDistance_{1.0f, -1.0f};
    bool useGraphicAlpha_ = true;
};

// Four shadow copies, one to each diagonal, for a cheap outline.
class Outline : public Shadow {
public:
    static void Describe(Type<Outline>& type);
    void ModifyMesh(Mesh& mesh) override;
};

}  // namespace engine
