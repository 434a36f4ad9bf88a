// The renderer's walk below a root canvas, made flat. Most components of a screen are not
// drawing parts, yet a walk of the hierarchy asks them all every frame, each a cache miss or two.
// The walk keeps the objects that draw or hold others, in hierarchy order, with how far each
// one's subtree reaches and its drawing parts. It makes that again only where a subtree's shape
// changed (Transform::ShapeChangedIn) and copies the rest: most frames nothing did, and they
// then touch nothing but those parts. Nor does it touch those of a subtree in which nothing
// changed since a list's last filling drew it at the same place: the list keeps what it drew of
// it (DrawList::Keep), and a screen where a few things move at a time costs the walk little more
// than the paths down to them.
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
    // Makes the walk again from the hierarchy below root, where its shape changed since the
    // drawing epoch `since` that the walk before was made in (0: all of it). What the lists kept
    // of the subtrees of objects that are still there stays theirs.
    void Make(SceneObject& root, uint64_t since);

private:
    struct Node {
        SceneObject* object = nullptr;
        Graphic* graphic = nullptr;  // the first one of the object, drawn after its parts
        uint32_t parts = 0;          // the first of the object's other drawing parts in parts_
        uint16_t partCount = 0;
        uint32_t end = 0;  // the node after this one's subtree
    };
    // Adds the object's subtree. parent is its parent's node in the walk before, or kNoNode;
    // hint is where to look below it (FindBelow).
    void Add(SceneObject& object, bool root, uint32_t parent, uint32_t& hint);

    // What the objects above give those below: sorting, the canvas groups' alpha and the clip.
    struct State {
        int32_t layer = 0;
        int32_t order = 0;
        float alpha = 1.0f;
        uint16_t clip = 0;
        bool operator==(const State&) const = default;
    };
    struct Saved {
        uint32_t end = 0;   // the node that no longer has it
        uint32_t node = 0;  // the node whose subtree ends there
        State state;
    };
    // What a list's filling drew of a node's subtree, and from what.
    struct Span {
        uint64_t filling = 0;  // the list's filling that drew or kept it
        uint64_t epoch = 0;    // the drawing epoch in which it was collected
        DrawList::Cursor from;
        DrawList::Cursor to;
        State state;  // what the objects above gave it
        uint32_t sequence = 0;
        uint32_t sequenceEnd = 0;
    };
    // The spans of one list: the renderer fills a few lists by turns.
    struct ListSpans {
        const DrawList* list = nullptr;
        std::vector<Span> spans;
        std::vector<Span> before;  // Make's: the spans of the walk before
    };
    std::vector<Span>& SpansOf(const DrawList& list);

    std::vector<Node> nodes_;
    // The canvases, canvas groups and masks of the nodes, each node's in component order.
    std::vector<Component*> parts_;
    std::vector<Saved> saved_;  // Draw's: the state to return to after each subtree
    std::vector<ListSpans> lists_;
    size_t nextList_ = 0;  // the one to give up when another list comes
    // Make's: the walk before, and for each node now the one it was there (or kNoNode).
    std::vector<Node> before_;
    std::vector<Component*> partsBefore_;
    std::vector<uint32_t> from_;
    uint64_t since_ = 0;
};

// The walks of a scene's root canvases, each made again when it is drawn after the shape of the
// canvas's subtree changed. A canvas not drawn since the scene's last change is forgotten.
class CanvasWalks {
public:
    CanvasWalk& Of(Scene& scene, Canvas& root);
    // The active canvases with no enabled canvas above them, in the order of canvases (the
    // scene's enabled ones), found again only after the scene's shape changed.
    const std::vector<Canvas*>& Roots(Scene& scene, const std::vector<Canvas*>& canvases);

private:
    struct Kept {
        CanvasWalk walk;
        uint64_t madeIn = 0;          // the drawing epoch it was made in
        uint64_t shape = UINT64_MAX;  // the scene's shape it was last drawn in
    };
    std::unordered_map<const Canvas*, Kept> walks_;
    const Scene* scene_ = nullptr;
    uint64_t shape_ = 0;
    std::vector<Canvas*> roots_;
    const Scene* rootsScene_ = nullptr;
    uint64_t rootsShape_ = 0;
};

}  // namespace engine
