// Markers that show a shape around an object in the debug views; they draw nothing in the game
// and only carry their settings.
#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

#include <glm/glm.hpp>

namespace engine {
template <class T>
class Type;
}  // namespace engine

namespace kit {

class GizmosCube : public engine::Component {
public:
    static void Describe(engine::Type<GizmosCube>& type);
    float Size = 1.0f;
    engine::Color Color{0, 0, 1, 0.5f};
    bool IsWire = false;
};

class GizmosCuboid : public engine::Component {
public:
    static void Describe(engine::Type<GizmosCuboid>& type);
    glm::vec3 Size{1.0f, 1.0f, 2.0f};
    engine::Color Color{0, 0, 1, 0.5f};
    bool IsWire = false;
};

class GizmosSphere : public engine::Component {
public:
    static void Describe(engine::Type<GizmosSphere>& type);
    float Radius = 1.0f;
    engine::Color Color{0, 0, 1, 0.5f};
    bool IsWire = false;
};

}  // namespace kit
