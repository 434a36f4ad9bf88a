// Finds the graphics of one canvas under the pointer: those that are raycast targets, inside
// every mask above them, and not under a canvas group that lets the pointer through. A nested
// canvas with a raycaster of its own answers for itself.
#pragma once

#include "engine/input/Raycaster.h"

namespace engine {

class CanvasRaycaster : public Raycaster {
public:
    static void Describe(Type<CanvasRaycaster>& type);

    void Raycast(glm::vec2 point, std::vector<RaycastHit>& out) override;

private:
    void Visit(SceneObject& object, glm::vec2 point, std::vector<RaycastHit>& out);
};

}  // namespace engine
