// The root of a tree of UI graphics. An overlay canvas covers the design area and is drawn over
// every camera; a world canvas stands among the sprites and is drawn by the cameras that see its
// layer. Both use world space (design pixels, origin at the centre). A nested canvas draws with
// its parent's sorting unless it overrides it.
#pragma once

#include "engine/scene/Component.h"

#include <glm/glm.hpp>

namespace engine {

template <class T>
class Type;
class SceneObject;

enum class CanvasMode { Overlay, World };

class Canvas : public Component {
public:
    Canvas() { SetDrawRole(engine::DrawRole::Canvas); }
    static void Describe(Type<Canvas>& type);

    CanvasMode Mode() const { return mode_; }
    void SetMode(CanvasMode mode) { mode_ = mode; }
    int SortingLayer() const { return sortingLayer_; }
    void SetSortingLayer(int layer) {
        sortingLayer_ = layer;
        MarkDrawChanged();
    }
    int SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) {
        sortingOrder_ = order;
        MarkDrawChanged();
    }
    bool OverrideSorting() const { return overrideSorting_; }
    void SetOverrideSorting(bool value) {
        overrideSorting_ = value;
        MarkDrawChanged();
    }
    glm::vec2 ReferenceSize() const { return referenceSize_; }

    // The first live canvas on an object, as GetComponent<Canvas> finds it, and the first at or
    // above it, as GetComponentInParent<Canvas> does. They go by the draw role instead of a type
    // test, since the renderer asks them of every canvas's parents each frame.
    static const Canvas* On(const SceneObject& object);
    static const Canvas* AtOrAbove(const SceneObject& object);

    // No enabled canvas above it.
    bool IsRoot() const;
    // The canvas whose sorting applies: itself when root or overriding, else the parent's.
    const Canvas& SortingCanvas() const;
    const Canvas& RootCanvas() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    CanvasMode mode_ = CanvasMode::Overlay;
    int sortingLayer_ = 0;
    int sortingOrder_ = 0;
    bool overrideSorting_ = false;
    glm::vec2 referenceSize_{1080.0f, 1920.0f};
};

}  // namespace engine
