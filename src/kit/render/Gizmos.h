// Markers that show where something stands while scenes are edited (a cube, a box, a sphere in a
// colour, solid or as wire), and UVMove, which scrolls a sprite's texture. There is no scene
// editor to draw the markers, so at run time they are data only.
#pragma once

#include "engine/core/Color.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"
#include "engine/types/Type.h"

#include <glm/glm.hpp>

#include <string>

namespace kit {

class GizmosCube : public engine::Component {
public:
    static void Describe(engine::Type<GizmosCube>& type);
    float Size = 1;
    engine::Color Color{0, 0, 1, 0.5f};
    bool IsWire = false;
};

class GizmosCuboid : public engine::Component {
public:
    static void Describe(engine::Type<GizmosCuboid>& type);
    glm::vec3 Size{1, 1, 2};
    engine::Color Color{0, 0, 1, 0.5f};
    bool IsWire = false;
};

class GizmosSphere : public engine::Component {
public:
    static void Describe(engine::Type<GizmosSphere>& type);
    float Radius = 1;
    engine::Color Color{0, 0, 1, 0.5f};
    bool IsWire = false;
};

// Each frame moves the texture offset of a sprite renderer by Speed per second of scaled time
// (tiles a second on a tiled sprite: awnings, conveyor floors), wrapped within one tile.
// PropertyName and SharedMaterial are kept for scene data; a sprite has one texture, and its
// offset is the renderer's own.
class UVMove : public engine::Component {
public:
    static void Describe(engine::Type<UVMove>& type);
    glm::vec2 Speed{0.0f};
    std::string PropertyName = "_MainTex";
    engine::Ref<engine::SpriteRenderer> Renderer;
    bool SharedMaterial = false;

    void OnCreate() override;
    void OnFrame() override;
    glm::vec2 Offset() const { return _offset; }

private:
    glm::vec2 _offset{0.0f};
};

}  // namespace kit
