// Finds the 2D colliders under the pointer on the shop floor. The pointer's screen point is seen
// through the camera on the raycaster's object, or else the main camera, so a moved or zoomed
// camera picks what it shows; only layers that camera sees are hit. Hits sort as the sprites
// draw: by the sorting layer and order of the object's sprite, then nearer depth, then hierarchy.
#pragma once

#include "engine/input/Raycaster.h"

#include <cstdint>

namespace engine {

class Collider2D;

class WorldRaycaster : public Raycaster {
public:
    static void Describe(Type<WorldRaycaster>& type);

    void Raycast(glm::vec2 point, std::vector<RaycastHit>& out) override;

    // Bit n lets objects on layer n be hit.
    uint32_t LayerMask() const { return layerMask; }
    void SetLayerMask(uint32_t mask) { layerMask = mask; }

private:
    uint32_t layerMask = 0xffffffffu;
    std::vector<Collider2D*> colliders_;
};

}  // namespace engine
