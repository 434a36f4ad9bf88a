// A body that physics would move: its mass, velocity and whether gravity pulls it. The game runs
// no physics simulation; the component carries the values that scene files author and that
// helpers read.
#pragma once

#include "engine/scene/Component.h"

#include <glm/glm.hpp>

namespace engine {

template <class T>
class Type;

class PhysicsBody : public Component {
public:
    static void Describe(Type<PhysicsBody>& type);

    float mass = 1.0f;
    glm::vec3 velocity{0.0f};
    bool useGravity = true;
    bool isKinematic = false;
};

}  // namespace engine
