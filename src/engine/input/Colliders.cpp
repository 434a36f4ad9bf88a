/*
 * Answers whether a world point lies inside a box or a circle, and keeps for each scene the list
 * of its enabled colliders. Enabling appends to the list and disabling erases from it, so the raw
 * pointers that EnabledIn copies out go stale once a collider is disabled. The shape tests share
 * ToLocal and the offset.
 */
#include "engine/input/Colliders.h"

#include "engine/scene/Scene.h"
#include "engine/types/Fields.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// The scene's enabled colliders, in the order they were enabled.
struct EnabledColliders {
    std::vector<Collider2D*> list;
};
std::vector<Collider2D*>& EnabledList(Scene& scene) {
    return scene.Service<EnabledColliders>().list;
}
}  // namespace

void Collider2D::Describe(Type<Collider2D>& type) {
    type.Field("offset", &Collider2D::offset, Optional);
}

void BoxCollider2D::Describe(Type<BoxCollider2D>& type) {
    type.Base<Collider2D>();
    type.Field("size", &BoxCollider2D::size, Optional);
}

void CircleCollider2D::Describe(Type<CircleCollider2D>& type) {
    type.Base<Collider2D>();
    type.Field("radius", &CircleCollider2D::radius, Optional);
}

void Collider2D::OnEnable() { EnabledList(Object().OwnerScene()).push_back(this); }

void Collider2D::OnDisable() { std::erase(EnabledList(Object().OwnerScene()), this); }

// Appends to out without clearing it, so a caller that reuses its vector empties it first.
void Collider2D::EnabledIn(Scene& scene, std::vector<Collider2D*>& out) {
    const auto& list = EnabledList(scene);
    out.insert(out.end(), list.begin(), list.end());
}

glm::vec2 Collider2D::ToLocal(glm::vec2 world) const {
    // Takes the object's own z, so an object at z 5 is tested in its own plane and not at z 0.
    return glm::vec2(Transform().InverseTransformPoint({world, Transform().Position().z}));
}

bool BoxCollider2D::OverlapPoint(glm::vec2 world) const {
    const glm::vec2 d = glm::abs(ToLocal(world) - offset);
    return d.x <= size.x * 0.5f && d.y <= size.y * 0.5f;
}

bool CircleCollider2D::OverlapPoint(glm::vec2 world) const {
    const glm::vec2 d = ToLocal(world) - offset;
    // Compares squares to save a root; the rim counts as inside.
    return glm::dot(d, d) <= radius * radius;
}

}  // namespace engine
