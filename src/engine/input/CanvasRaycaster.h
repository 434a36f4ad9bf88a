// Finds the graphics of one canvas under the pointer: those that are raycast targets, inside
// every mask above them, and not under a canvas group that lets the pointer through. A nested
// canvas with a raycaster of its own answers for itself.
//
// A still pointer is cast again a few times a second, and a walk of the hierarchy that asks
// every object for its graphic and its mask touches every component of a busy screen. The
// raycaster keeps the active objects in hierarchy order, with how far each one's subtree reaches
// and its graphic and mask, and makes that again only where the shape of a subtree changed
// (Transform::ShapeChangedIn): a subtree whose shape stayed is copied whole. What a cast asks of
// a kept graphic or mask is only what can change without changing the shape.
#pragma once

#include "engine/input/Raycaster.h"

#include <cstdint>

namespace engine {

class Graphic;
class RectMask;

class CanvasRaycaster : public Raycaster {
public:
    static void Describe(Type<CanvasRaycaster>& type);

    void Raycast(glm::vec2 point, std::vector<RaycastHit>& out) override;

private:
    struct Node {
        SceneObject* object = nullptr;
        const Graphic* graphic = nullptr;  // its first graphic, if enabled
        const RectMask* mask = nullptr;    // its first mask, if enabled
        uint32_t end = 0;                  // the node after this one's subtree
    };
    void Make();
    // Adds the object's subtree; before is its node in the walk made last time, or kNoNode.
    void Add(SceneObject& object, uint32_t before);

    std::vector<Node> nodes_;
    std::vector<Node> before_;  // Make's: the walk made last time
    uint64_t madeIn_ = 0;       // the drawing epoch the walk was made in
    uint64_t since_ = 0;        // Make's: the one the walk before was made in
};

}  // namespace engine
