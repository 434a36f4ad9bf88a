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

void ParticleTarget::OnEnable() { timer_ = delay; }

void ParticleTarget::OnFrame() {
    timer_ -= Delta(*this);
    if (timer_ > 0.0f || !system_ || !targetTransform) return;
    glm::vec3 target = targetTransform->Transform().Position();
    if (system_->Space() == engine::SimulationSpace::Local) {
        target = Transform().InverseTransformPoint(target);
    }
    const float pull = Delta(*this) * speed;
    for (engine::Particle& particle : system_->Particles()) {
        particle.position += (target - particle.position) * pull;
    }
}

void UVAnimCtrl::Describe(engine::Type<UVAnimCtrl>& type) {
    type.Field("loop", &UVAnimCtrl::loop, engine::Optional);
    type.Field("scrollSpeed", &UVAnimCtrl::scrollSpeed, engine::Optional);
    type.Field("countX", &UVAnimCtrl::countX, engine::Optional);
    type.Field("countY", &UVAnimCtrl::countY, engine::Optional);
    type.Field("isOffset", &UVAnimCtrl::isOffset, engine::Optional);
    type.Field("ox", &UVAnimCtrl::ox, engine::Optional);
    type.Field("oy", &UVAnimCtrl::oy, engine::Optional);
    type.Field("offsetX", &UVAnimCtrl::offsetX, engine::Optional);
    type.Field("offsetY", &UVAnimCtrl::offsetY, engine::Optional);
    type.Field("isEnable", &UVAnimCtrl::isEnable_, engine::Optional);
    type.Method("UpdateFrame", &UVAnimCtrl::UpdateFrame);
}

void UVAnimCtrl::SetIsEnable(bool enable) {
    isEnable_ = enable;
    if (enable) SetEnabled(true);
}

void UVAnimCtrl::OnCreate() {
    renderer_ = GetComponent<engine::SpriteRenderer>();
    if (renderer_ && countX > 0 && countY > 0) {
        renderer_->SetTextureScale(
            {1.0f / static_cast<float>(countX), 1.0f / static_cast<float>(countY)});
    }
}

void UVAnimCtrl::OnFrame() {
    if (!isEnable_) {
        SetEnabled(false);
        return;
    }
    Step(Delta(*this));
}

void UVAnimCtrl::UpdateFrame() { Step(Delta(*this)); }

void UVAnimCtrl::Step(float delta) {
    if (isOffset) {
        const auto outside = [](float v) { return v < -1.0f || v > 1.0f; };
        if (loop) {
            for (float* offset : {&offsetX, &offsetY}) {
                if (*offset < -1.0f) *offset += 1.0f;
                if (*offset > 1.0f) *offset -= 1.0f;
            }
        } else if (outside(offsetX) || outside(offsetY)) {
            return;
        }
        offsetX += ox;
        offsetY += oy;
    } else {
        if (countX <= 0 || countY <= 0) return;
        if (stepy >= countY) {
            if (!loop) return;
            stepy = 0;
        }
        _frame += delta;
        stepx = static_cast<int>(std::floor(_frame * scrollSpeed));
        offsetX = static_cast<float>(stepx) / static_cast<float>(countX);
        if (stepx >= countX) {
            ++stepy;
            _frame = 0.0f;
        }
        offsetY = static_cast<float>(stepy) / static_cast<float>(countY);
    }
    if (renderer_) renderer_->SetTextureOffset({offsetX, offsetY});
}

void SetShaderWroldPos::Describe(engine::Type<SetShaderWroldPos>& type) {
    type.Member("sizeDelta", &SetShaderWroldPos::sizeDelta);
    type.Member("anchoredPosition", &SetShaderWroldPos::anchoredPosition);
}

void SetShaderWroldPos::OnFrame() {
    rect = Transform().LocalRect();
    sizeDelta = Transform().SizeDelta();
    anchoredPosition = Transform().AnchoredPosition();
}

void ShadowImage::Describe(engine::Type<ShadowImage>& type) { type.Base<engine::MeshEffect>(); }

void ShadowImage::ModifyMesh(engine::Mesh& mesh) {
    static constexpr glm::vec2 corners[4] = {{-1, -1}, {-1, 1}, {1, 1}, {1, -1}};
    builtScale_ = Transform().LocalScale();
    const glm::vec2 spread = Transform().Size() * glm::vec2(builtScale_);
    for (size_t i = 0; i < mesh.vertices.size(); ++i) {
        mesh.vertices[i].uv2 = spread * corners[i % 4];
    }
}

void ShadowImage::OnFrame() {
    // The mesh is rebuilt on a change of size by itself; a change of scale needs asking.
    if (Transform().LocalScale() != builtScale_) Touch();
}

void SpriteLocalUV::Describe(engine::Type<SpriteLocalUV>& type) { type.Base<engine::MeshEffect>(); }

void SpriteLocalUV::ModifyMesh(engine::Mesh& mesh) {
    static constexpr glm::vec2 corners[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    for (size_t i = 0; i < mesh.vertices.size(); ++i) mesh.vertices[i].uv2 = corners[i % 4];
}

void TrailRendererCtr::Describe(engine::Type<TrailRendererCtr>& type) {
    type.Field("trail", &TrailRendererCtr::trail, engine::Optional);
}

void TrailRendererCtr::OnCreate() {
    if (!trail) trail = GetComponent<engine::TrailRenderer>();
}

void TrailRendererCtr::OnDisable() {
    if (trail) trail->Clear();
}

}  // namespace ui
