// Scene helpers without game logic: a camera that keeps the design width in view on narrower
// screens, particles drawn in to a target once they have flown a while, sheet and scroll
// animation of a sprite's picture, extra coordinates for UI quads, a rectangle recorder and a
// trail reset, all set up in scene data. (A scrolling tiled picture is the kit's UVMove.)
#pragma once

#include "engine/fx/ParticleSystem.h"
#include "engine/fx/TrailRenderer.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"
#include "engine/types/Fields.h"
#include "engine/ui/Graphic.h"

#include <glm/glm.hpp>

#include <string>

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

// Animates the picture of a sprite renderer. Sheet mode walks a countX × countY sheet of frames
// left to right, then row by row, at scrollSpeed frames a second; scroll mode moves the picture by
// (ox, oy) each frame. The tile size (1 / countX, 1 / countY) is the renderer's texture scale.
class UVAnimCtrl : public engine::Component {
public:
    static void Describe(engine::Type<UVAnimCtrl>& type);

    bool loop = true;
    float scrollSpeed = 5.0f;
    int countX = 4;
    int countY = 4;
    bool isOffset = false;
    float ox = 0.0f;
    float oy = 0.0f;
    float offsetX = 0.0f;
    float offsetY = 0.0f;
    float _frame = 0.0f;
    int stepx = 0;
    int stepy = 0;

    bool IsEnable() const { return isEnable_; }
    // Setting it true enables the component again; false lets it switch itself off.
    void SetIsEnable(bool enable);
    // One step of the animation, now.
    void UpdateFrame();

    void OnCreate() override;
    void OnFrame() override;

private:
    void Step(float delta);

    engine::Ref<engine::SpriteRenderer> renderer_;
    bool isEnable_ = true;
};

// Each frame copies its rectangle into fields that a shader or a script can read.
class SetShaderWroldPos : public engine::Component {
public:
    static void Describe(engine::Type<SetShaderWroldPos>& type);

    engine::Rect rect;
    glm::vec2 sizeDelta{0.0f};
    glm::vec2 anchoredPosition{0.0f};

    void OnFrame() override;
};

// Gives the corners of a UI quad, in vertex order, a second coordinate spreading from the centre
// by the rectangle's scaled size: (-1, -1), (-1, 1), (1, 1), (1, -1) times size × scale.
class ShadowImage : public engine::MeshEffect {
public:
    static void Describe(engine::Type<ShadowImage>& type);
    void ModifyMesh(engine::Mesh& mesh) override;
    void OnFrame() override;

private:
    glm::vec3 builtScale_{1.0f};
};

// Gives the corners of a UI quad, in vertex order, their place in the quad as a second
// coordinate: (0, 0), (0, 1), (1, 1), (1, 0).
class SpriteLocalUV : public engine::MeshEffect {
public:
    static void Describe(engine::Type<SpriteLocalUV>& type);
    void ModifyMesh(engine::Mesh& mesh) override;
};

// Clears its trail whenever the object is switched off, so that a pooled effect shown somewhere
// else does not draw a streak from where it was.
class TrailRendererCtr : public engine::Component {
public:
    static void Describe(engine::Type<TrailRendererCtr>& type);

    engine::Ref<engine::TrailRenderer> trail;  // the trail on this object when not set

    void OnCreate() override;
    void OnDisable() override;
};

}  // namespace ui
