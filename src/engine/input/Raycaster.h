// Something the pointer can be cast against: the canvas raycaster finds graphics, the world
// raycaster finds 2D colliders. The event system asks every enabled raycaster of its scene and
// sorts what they find, topmost first.
#pragma once

#include "engine/input/PointerEvent.h"
#include "engine/scene/Component.h"

#include <glm/glm.hpp>

#include <vector>

namespace engine {

class Scene;
template <class T>
class Type;

class Raycaster : public Component {
public:
    static void Describe(Type<Raycaster>& type);

    // Adds every hit at the world point to out, in any order.
    virtual void Raycast(glm::vec2 point, std::vector<RaycastHit>& out) = 0;

    void OnEnable() override;
    void OnDisable() override;

    // The enabled raycasters of one scene, in the order they were enabled.
    static void EnabledIn(Scene& scene, std::vector<Raycaster*>& out);
};

}  // namespace engine
