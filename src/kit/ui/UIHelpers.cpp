/*
 * Switches graphics to and from the grey material and rescales particle effects to the screen's
 * aspect. The scaler records each particle system's starting scale once, then Adapter works out
 * every new scale from that record. It runs on enabling and whenever the design size is set.
 */
#include "kit/ui/UIHelpers.h"

#include "engine/Runtime.h"
#include "engine/core/Screen.h"
#include "engine/render/Mesh.h"
#include "engine/scene/SceneObject.h"
#include "engine/types/Fields.h"

#include <cmath>

namespace kit {

namespace UIGrey {

void Init() {}

void SetGreyMaterail(engine::Graphic& image, bool grey, engine::Material originMaterial) {
    image.SetMaterial(grey ? engine::Material::Grey : originMaterial);
}

bool IsGrey(const engine::Graphic& image) { return image.Material() == engine::Material::Grey; }

}  // namespace UIGrey

void Empty4Raycast::Describe(engine::Type<Empty4Raycast>& type) { type.Base<engine::Graphic>(); }

void Empty4Raycast::BuildMesh(engine::Mesh&) {}

void UIParticleScaler::Describe(engine::Type<UIParticleScaler>& type) {
    type.Field("DesignSize", &UIParticleScaler::DesignSize, engine::Optional);
}

void UIParticleScaler::Load() {
    // Recording again after a resize would take scaled values as the starting ones.
    if (!_scaleDatas.empty()) return;
    std::vector<engine::ParticleSystem*> particles;
    Object().GetComponentsInChildren(particles, true);
    for (engine::ParticleSystem* system : particles) {
        _scaleDatas.push_back({&system->Object(), system->Object().Transform().LocalScale()});
    }
}

void UIParticleScaler::Adapter(std::optional<glm::vec2> screen) {
    Load();
    const auto& drawn = engine::Runtime::Current().Service<engine::Screen>();
    const glm::vec2 shown = screen.value_or(glm::vec2(drawn.width, drawn.height));
    const float design = DesignSize.x / DesignSize.y;
    const float aspect = shown.x / shown.y;
    if (std::abs(design - aspect) <= 0.001f) return;
    for (const ScaleData& data : _scaleDatas) {
        // Scaling from BeginScale keeps repeated calls from compounding. A 1280x720 design on a
        // 1024x768 screen gives 1.333 / 1.778, so each system gets 0.75 of its recorded scale.
        if (engine::SceneObject* object = data.Transform.TryGet())
            object->Transform().SetLocalScale(data.BeginScale * (aspect / design));
    }
}

void UIParticleScaler::SetDesignSize(glm::vec2 size) {
    DesignSize = size;
    Adapter();
}

}  // namespace kit
