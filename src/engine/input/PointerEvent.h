// What a handler learns about the pointer: where it is and was pressed, what it pressed and drags,
// and everything under it. One event lives for the whole run of the event system and is handed to
// every handler, so handlers may keep reading it between callbacks (a drag in progress).
#pragma once

#include "engine/core/Object.h"
#include "engine/scene/SceneObject.h"

#include <glm/glm.hpp>

#include <array>
#include <cstdint>
#include <vector>

namespace engine {

class Raycaster;

// Sibling indices from the root down to an object; compares as the drawing order does. Held in
// place, so that casting the pointer every frame allocates nothing; levels past the last kept
// one do not take part in the order.
struct HierarchyPath {
    static constexpr size_t MaxDepth = 32;
    std::array<uint32_t, MaxDepth> index{};
    uint32_t depth = 0;

    static HierarchyPath Of(const SceneObject& object);
    const uint32_t* begin() const { return index.data(); }
    const uint32_t* end() const { return index.data() + depth; }
};

// One thing under the pointer. Hits sort topmost first: UI above the world, then by sorting
// layer, order within the layer, depth (larger is nearer) and hierarchy (later is drawn on top).
struct RaycastHit {
    Ref<SceneObject> object;
    Ref<Raycaster> raycaster;
    glm::vec2 position{0.0f};  // world space
    bool ui = false;
    int32_t layer = 0;
    int32_t order = 0;
    float depth = 0.0f;
    HierarchyPath hierarchy;

    explicit operator bool() const { return static_cast<bool>(object); }
};

// True when a lies above b.
bool IsAbove(const RaycastHit& a, const RaycastHit& b);

struct PointerEvent {
    glm::vec2 position{0.0f};
    glm::vec2 delta{0.0f};  // since the previous pointer sample
    glm::vec2 pressPosition{0.0f};
    glm::vec2 scrollDelta{0.0f};
    // The handler that took the press (it gets the up and the click), and the object under the
    // pointer at the press, whether or not anything handled it.
    Ref<SceneObject> pressTarget;
    Ref<SceneObject> rawPressTarget;
    // The handler that receives the drag, from the press on; dragging turns true past the
    // threshold.
    Ref<SceneObject> dragTarget;
    bool dragging = false;
    bool eligibleForClick = false;
    int clickCount = 0;
    double clickTime = -1.0;
    // The object the pointer is over, and the objects that heard an enter, from it upwards.
    Ref<SceneObject> enterTarget;
    std::vector<Ref<SceneObject>> hovered;
    RaycastHit currentHit;
    RaycastHit pressHit;
    // Everything under the pointer at the latest sample, topmost first.
    std::vector<RaycastHit> hits;
    // A handler sets this to tell others that it has dealt with the event.
    bool used = false;

    void Use() { used = true; }
    bool IsPointerMoving() const { return delta != glm::vec2(0.0f); }
};

}  // namespace engine
