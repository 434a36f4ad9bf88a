/*
 * Works out camera scale and sprite visibility in world units, edits single sprite colour
 * channels, and checks which components an object has against its class's declarations. The camera
 * code treats OrthographicSize as half the view's height and takes the view's proportions from
 * engine::DesignSize. Both declaration types use the same two steps: Declared finds the list on
 * the class chain, then ComponentOf looks up each listed type on the object.
 */
#include "foundation/render/RenderExtension.h"

#include "engine/Runtime.h"
#include "engine/core/DesignSize.h"
#include "engine/types/TypeRegistry.h"

#include <any>
#include <limits>

namespace foundation {

namespace CameraExtension {
// The reciprocal of PixelsPerUnit. With an orthographic size of 5 and a design height of 1000, a
// pixel is 0.01 units and a unit is 100 pixels. The size must not be zero for PixelsPerUnit.
float UnitsPerPixel(const engine::Camera& camera) {
    return 2.0f * camera.OrthographicSize() / engine::DesignSize.y;
}
float PixelsPerUnit(const engine::Camera& camera) {
    return engine::DesignSize.y * 0.5f / camera.OrthographicSize();
}
}  // namespace CameraExtension

namespace RendererExtension {
bool IsVisibleFrom(const engine::SpriteRenderer& renderer, const engine::Camera& camera) {
    const engine::Rect local = renderer.LocalBounds();
    const engine::Transform& placed = renderer.Object().Transform();
    // Starts inside out, so the first corner replaces both ends.
    glm::vec2 lo{std::numeric_limits<float>::max()}, hi{std::numeric_limits<float>::lowest()};
    // All four corners are needed: under rotation, the transformed min and max alone no longer
    // span the sprite.
    for (glm::vec2 corner : {local.min, local.max, glm::vec2(local.min.x, local.max.y),
                             glm::vec2(local.max.x, local.min.y)}) {
        const glm::vec2 world(placed.TransformPoint(glm::vec3(corner, 0.0f)));
        lo = glm::min(lo, world);
        hi = glm::max(hi, world);
    }
    const engine::Rect drawn{lo, hi};
    const glm::vec3 centre = camera.Object().Transform().Position();
    const float halfHeight = camera.OrthographicSize();
    // Half the width follows from the design proportions: at 2:1 and size 5, half is (10, 5). Only
    // the camera's x and y position counts; its rotation and depth are not used.
    const glm::vec2 half{halfHeight * engine::DesignSize.x / engine::DesignSize.y, halfHeight};
    const glm::vec2 min = glm::vec2(centre) - half, max = glm::vec2(centre) + half;
    // Overlap on both axes; boxes that merely touch at an edge count as visible.
    return drawn.min.x <= max.x && drawn.max.x >= min.x && drawn.min.y <= max.y &&
           drawn.max.y >= min.y;
}
}  // namespace RendererExtension

namespace SpriteRenderExtension {
namespace {
// Edits a copy and hands it back through SetColor, so the other three channels keep their values.
template <class Set>
void Change(engine::SpriteRenderer& renderer, Set set) {
    engine::Color color = renderer.Color();
    set(color);
    renderer.SetColor(color);
}
}  // namespace
void SetColorR(engine::SpriteRenderer& r, float v) {
    Change(r, [v](engine::Color& c) { c.r = v; });
}
void SetColorG(engine::SpriteRenderer& r, float v) {
    Change(r, [v](engine::Color& c) { c.g = v; });
}
void SetColorB(engine::SpriteRenderer& r, float v) {
    Change(r, [v](engine::Color& c) { c.b = v; });
}
void SetColorA(engine::SpriteRenderer& r, float v) {
    Change(r, [v](engine::Color& c) { c.a = v; });
}
}  // namespace SpriteRenderExtension

namespace {

// The nearest class with a declaration wins and hides those further up; lists are not merged along
// the chain.
template <class A>
const A* Declared(const engine::TypeInfo& type) {
    for (const engine::TypeInfo* t = &type; t; t = t->base) {
        for (const std::any& attribute : t->attributes) {
            if (const A* found = std::any_cast<A>(&attribute)) return found;
        }
    }
    return nullptr;
}

engine::Component* ComponentOf(const engine::SceneObject& target, std::type_index id) {
    // A type not registered with the run gives nullptr, just like a missing component, so
    // RequireComponents::Check then fails.
    const engine::TypeInfo* info = engine::Runtime::Current().Types().Find(id);
    return info ? target.GetComponent(*info) : nullptr;
}

}  // namespace

bool RequireComponents::Check(const engine::TypeInfo& type, const engine::SceneObject& target) {
    const auto* declared = Declared<RequireComponents>(type);
    if (!declared) return true;
    // An empty list is met by any object, while an empty list in RequireOneOfComponents finds
    // nothing.
    for (std::type_index id : declared->Types) {
        if (!ComponentOf(target, id)) return false;
    }
    return true;
}

engine::Component* RequireOneOfComponents::Find(const engine::TypeInfo& type,
                                                const engine::SceneObject& target) {
    const auto* declared = Declared<RequireOneOfComponents>(type);
    if (!declared) return nullptr;
    // The order of the list is the order of preference when target has several of them.
    for (std::type_index id : declared->Types) {
        if (engine::Component* found = ComponentOf(target, id)) return found;
    }
    return nullptr;
}

}  // namespace foundation
