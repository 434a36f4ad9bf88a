/*
 * Two scene components that recompute their result each frame from live values: one turns the
 * screen's pixel size into a camera's orthographic size, the other moves particles towards
 * wherever the target stands now. OnCreate fills references that scene data left empty, and both
 * OnFrame methods return early when a needed one is missing.
 */
#include "ui/widgets/Fitters.h"

#include "engine/Runtime.h"
#include "engine/core/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <cmath>

namespace ui {
namespace {

float Delta(const engine::Component& c) { return c.Object().OwnerScene().Clock().DeltaTime(); }

}  // namespace

void CameraSizeFitter::Describe(engine::Type<CameraSizeFitter>& type) {
    type.Field("width", &CameraSizeFitter::width, engine::Optional);
    type.Field("height", &CameraSizeFitter::height, engine::Optional);
    type.Field("size", &CameraSizeFitter::size, engine::Optional);
    type.Field("camera", &CameraSizeFitter::camera, engine::Optional);
}

float CameraSizeFitter::FittedSize(int screenWidth, int screenHeight) const {
    if (screenWidth <= 0 || height <= 0) return size;
    // With the defaults, a 1080 × 2400 screen gives 960 × 2400 / 1920 = 1200, which wins; 1536 ×
    // 2048 gives 720, so 960 stays.
    const float keepWidth = size * (static_cast<float>(width) * static_cast<float>(screenHeight)) /
                            (static_cast<float>(height) * static_cast<float>(screenWidth));
    return std::max(size, keepWidth);
}

void CameraSizeFitter::OnCreate() {
    if (!camera) camera = GetComponent<engine::Camera>();
}

void CameraSizeFitter::OnFrame() {
    if (!camera) return;
    const auto& screen = engine::Runtime::Current().Service<engine::Screen>();
    camera->SetOrthographicSize(FittedSize(screen.width, screen.height));
}

void ParticleTarget::Describe(engine::Type<ParticleTarget>& type) {
    type.Field("targetTransform", &ParticleTarget::targetTransform, engine::Optional);
    type.Field("speed", &ParticleTarget::speed, engine::Optional);
    type.Field("delay", &ParticleTarget::delay, engine::Optional);
}

void ParticleTarget::OnCreate() {
    system_ = GetComponent<engine::ParticleSystem>();
    if (!targetTransform) targetTransform = &Object();
}

// Each enable starts the wait afresh.
void ParticleTarget::OnEnable() { timer_ = delay; }

void ParticleTarget::OnFrame() {
    timer_ -= Delta(*this);
    if (timer_ > 0.0f || !system_ || !targetTransform) return;
    glm::vec3 target = targetTransform->Transform().Position();
    if (system_->Space() == engine::SimulationSpace::Local) {
        // Particles simulated in local space store local positions, so the world target must be
        // converted first.
        target = Transform().InverseTransformPoint(target);
    }
    // At speed 1 a 0.02 s frame covers 2% of what remains, so particles slow as they near.
    const float pull = Delta(*this) * speed;
    for (engine::Particle& particle : system_->Particles()) {
        particle.position += (target - particle.position) * pull;
    }
}

}  // namespace ui
