// For walks that keep the objects of a subtree flat: nodes in hierarchy order, each with its
// `object` and `end`, the node after its own subtree. Such a walk is made again where the shape
// of a subtree changed (Transform::ShapeChangedIn) and copies the rest from the walk before:
// these find an object's node in that walk and copy its subtree whole.
#pragma once

#include <cstdint>
#include <vector>

namespace engine {

class SceneObject;

inline constexpr uint32_t kNoNode = UINT32_MAX;

// The node of object among those directly below the parent's node (each one's own subtree
// skipped), or kNoNode. Children are mostly asked for in the order they had, so the search
// starts at hint, and hint moves past what it finds.
template <class Node>
uint32_t FindBelow(const std::vector<Node>& nodes, uint32_t parent, const SceneObject* object,
                   uint32_t& hint) {
    const uint32_t first = parent + 1;
    const uint32_t end = nodes[parent].end;
    if (hint < first || hint >= end) hint = first;
    // From the hint to the end of the parent's subtree, then from its start to the hint.
    for (uint32_t pass = 0, i = hint, stop = end; pass < 2; ++pass, i = first, stop = hint) {
        for (; i < stop; i = nodes[i].end) {
            if (nodes[i].object != object) continue;
            hint = nodes[i].end;
            return i;
        }
    }
    return kNoNode;
}

// Appends the node at `from` of source and its subtree to to, their ends moved along; returns
// where they begin in to.
template <class Node>
uint32_t AppendSubtree(const std::vector<Node>& source, uint32_t from, std::vector<Node>& to) {
    const auto at = static_cast<uint32_t>(to.size());
    to.insert(to.end(), source.begin() + from, source.begin() + source[from].end);
    for (uint32_t i = at; i < to.size(); ++i) to[i].end = to[i].end - from + at;
    return at;
}

}  // namespace engine
