// Camera scale, renderer visibility, sprite colour channels, and the declarations a component
// class makes of the components it needs beside it.
#pragma once

#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/types/Type.h"

#include <typeindex>
#include <vector>

namespace foundation {

// Screen pixels are design pixels, as the pointer counts them.
namespace CameraExtension {
float UnitsPerPixel(const engine::Camera& camera);
float PixelsPerUnit(const engine::Camera& camera);
}  // namespace CameraExtension

namespace RendererExtension {
// Whether what the sprite draws lies in, or crosses, what the camera sees.
bool IsVisibleFrom(const engine::SpriteRenderer& renderer, const engine::Camera& camera);
}  // namespace RendererExtension

// The channel is written as given, not clamped.
namespace SpriteRenderExtension {
void SetColorR(engine::SpriteRenderer& renderer, float value);
void SetColorG(engine::SpriteRenderer& renderer, float value);
void SetColorB(engine::SpriteRenderer& renderer, float value);
void SetColorA(engine::SpriteRenderer& renderer, float value);
}  // namespace SpriteRenderExtension

// Placed on a component class's description with type.Attribute(RequireComponents{{...}}). A
// class declares one when it or its nearest base that carries one does. A class that declares
// none requires nothing: Check is true and Find gives nullptr.
struct RequireComponents {
    std::vector<std::type_index> Types;

    // Whether target has a component of every listed type.
    static bool Check(const engine::TypeInfo& type, const engine::SceneObject& target);
};

struct RequireOneOfComponents {
    std::vector<std::type_index> Types;

    // The component of the first listed type that target has, or nullptr.
    static engine::Component* Find(const engine::TypeInfo& type, const engine::SceneObject& target);
    static bool Check(const engine::TypeInfo& type, const engine::SceneObject& target) {
        return Find(type, target) != nullptr;
    }
};

}  // namespace foundation
