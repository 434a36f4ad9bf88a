// The renderer's walk below a root canvas, made flat. Most objects of a screen draw nothing
// themselves (holders, layouts, buttons), and most components of those that do are not drawing
// parts, yet a walk of the hierarchy visits them all every frame, each a cache miss or two. The
// walk keeps only the objects with a drawing part, in hierarchy order, with how far each one's
// subtree reaches and the parts themselves, and keeps that while the scene's shape stays
// (Scene::Shape): most frames it does, and they then touch nothing but those parts.
#pragma once

#include "engine/render/DrawList.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace engine {

class Canvas;
class Component;
class Graphic;
class Scene;
class SceneObject;

class CanvasWalk {
public:
    // Collects the commands of the root canvas's tree, in hierarchy order, below alpha (the
    // canvas groups above the canvas); sequence numbers them.
    void Draw(float alpha, DrawList& list, uint32_t& sequence);
    // Makes the walk afresh from the hierarchy below root.
    void Make(SceneObject& root);

private:
    struct Node {
        Graphic* graphic = nullptr;  // the first one of the object, drawn after its parts
        uint32_t parts = 0;          // the first of the object's other drawing parts in parts_
        uint16_t partCount = 0;
        uint32_t end = 0;  // the node after this one's subtree
    };
    void Add(SceneObject& object, bool root);

    // What the objects above give those below: sorting, the canvas groups' alpha and the clip.
    struct State {
        int32_t layer = 0;
        int32_t order = 0;
        float alpha = 1.0f;
        uint16_t clip = 0;
    };
    struct Saved {
        uint32_t end = 0;  // the node that no longer has it
        State state;
    };

    std::vector<Node> nodes_;
    // The canvases, canvas groups and masks of the nodes, each node's in component order.
    std::vector<Component*> parts_;
    std::vector<Saved> saved_;  // Draw's: the state to return to after each subtree
};

// The walks of a scene's root canvases, made again for those drawn after the scene's shape
// changed. A canvas not drawn since the last change is forgotten.
class CanvasWalks {
public:
    CanvasWalk& Of(Scene& scene, Canvas& root);

private:
    struct Kept {
        CanvasWalk walk;
        uint64_t shape = UINT64_MAX;  // the scene's shape it was made for
    };
    std::unordered_map<const Canvas*, Kept> walks_;
    const Scene* scene_ = nullptr;
    uint64_t shape_ = 0;
};

}  // namespace engine
