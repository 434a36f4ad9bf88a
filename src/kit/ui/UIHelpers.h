// Small pieces that UI and effect templates use: the grey look of disabled UI, an invisible area
// that still takes the pointer, and a scaler that keeps particle effects in proportion on a
// screen of another aspect than the one they were made for.
#pragma once

#include "engine/fx/ParticleSystem.h"
#include "engine/scene/Component.h"
#include "engine/types/Type.h"
#include "engine/ui/Graphic.h"

#include <glm/glm.hpp>

#include <optional>
#include <vector>

namespace kit {

namespace UIGrey {
// The grey look: the engine's grey material (every run has it, so Init never fails here).
void Init();
// The graphic gets the grey material when grey is set, else originMaterial.
void SetGreyMaterail(engine::Graphic& image, bool grey, engine::Material originMaterial);
bool IsGrey(const engine::Graphic& image);
}  // namespace UIGrey

// Draws nothing, but the pointer hits it: an invisible click or block area.
class Empty4Raycast : public engine::Graphic {
public:
    static void Describe(engine::Type<Empty4Raycast>& type);

protected:
    void BuildMesh(engine::Mesh& mesh) override;
};

class UIParticleScaler : public engine::Component {
public:
    static void Describe(engine::Type<UIParticleScaler>& type);

    struct ScaleData {
        engine::Ref<engine::SceneObject> Transform;
        glm::vec3 BeginScale{1.0f};
    };

    glm::vec2 DesignSize{1280, 720};

    void OnCreate() override { Load(); }
    void OnEnable() override { Adapter(); }

    // Records the particle systems below and their scales, once.
    void Load();
    // Scales each recorded system by the screen's aspect over the design's: the screen given
    // here, else the window's drawable size as last drawn.
    void Adapter(std::optional<glm::vec2> screen = std::nullopt);
    void SetDesignSize(glm::vec2 size);
    void SetDesignSize(float width, float height) { SetDesignSize({width, height}); }
    const std::vector<ScaleData>& ScaleDatas() const { return _scaleDatas; }

private:
    std::vector<ScaleData> _scaleDatas;
};

}  // namespace kit
