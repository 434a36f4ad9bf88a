// Scene helpers without game logic: a camera that keeps the design width in view on narrower
// screens and particles drawn in to a target once they have flown a while, both set up in scene
// data. (A scrolling tiled picture is the kit's UVMove.)
#pragma once

#include "engine/fx/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/scene/Component.h"
#include "engine/types/Fields.h"

#include <glm/glm.hpp>

namespace ui {

// Each frame: the camera's size = max(size, size × (width × screen height) / (height × screen
// width)). A screen narrower than the design shows the whole design width; a wider one keeps the
// design size.
class CameraSizeFitter : public engine::Component {
public:
    static void Describe(engine::Type<CameraSizeFitter>& type);

    int width = 1080;
    int height = 1920;
    float size = 960.0f;
    engine::Ref<engine::Camera> camera;  // the camera on this object when not set

    // The size for a screen of the given pixels.
    float FittedSize(int screenWidth, int screenHeight) const;
    void OnCreate() override;
    void OnFrame() override;
};

// On a particle system: when enabled it waits `delay` seconds, then each frame pulls every live
// particle towards the target by frame time × speed of the remaining way.
class ParticleTarget : public engine::Component {
public:
    static void Describe(engine::Type<ParticleTarget>& type);

    engine::Ref<engine::SceneObject> targetTransform;  // this object when not set
    float speed = 1.0f;
    float delay = 1.0f;

    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;

private:
    engine::Ref<engine::ParticleSystem> system_;
    float timer_ = 0.0f;
};

}  // namespace ui
