// The shapes that make a world object (a snack on the floor, a customer) reachable by the
// pointer. They answer point tests only; nothing here simulates physics.
#pragma once

#include "engine/scene/Component.h"

#include <glm/glm.hpp>

#include <vector>

namespace engine {

class Scene;
template <class T>
class Type;

class Collider2D : public Component {
public:
    static void Describe(Type<Collider2D>& type);

    // True when the world point lies inside the shape.
    virtual bool OverlapPoint(glm::vec2 world) const = 0;

    glm::vec2 Offset() const { return offset; }
    void SetOffset(glm::vec2 value) { offset = value; }

    void OnEnable() override;
    void OnDisable() override;

    static void EnabledIn(Scene& scene, std::vector<Collider2D*>& out);

protected:
    // The point in the object's own space, so that rotation and scale apply to the shape.
    glm::vec2 ToLocal(glm::vec2 world) const;

    glm::vec2 offset{0.0f};
};

class BoxCollider2D : public Collider2D {
public:
    static void Describe(Type<BoxCollider2D>& type);

    bool OverlapPoint(glm::vec2 world) const override;
    glm::vec2 Size() const { return size; }
    void SetSize(glm::vec2 value) { size = value; }

private:
    glm::vec2 size{1.0f};
};

class CircleCollider2D : public Collider2D {
public:
    static void Describe(Type<CircleCollider2D>& type);

    bool OverlapPoint(glm::vec2 world) const override;
    float Radius() const { return radius; }
    void SetRadius(float value) { radius = value; }

private:
    float radius = 0.5f;
};

}  // namespace engine
