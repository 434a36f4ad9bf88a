// Effects for the kit's windows: a scaler that keeps particle effects in proportion on screens of
// another shape than the design, and a spawner that plays an effect template from the kit pool
// "Effect", sorted and scaled when it sits inside a kit window.
#pragma once

#include "kit/pool/Pool.h"

#include "engine/fx/ParticleSystem.h"
#include "engine/scene/Component.h"
#include "engine/time/Routine.h"

#include <glm/glm.hpp>

#include <vector>

namespace kit {

class UIParticleScaler : public engine::Component {
public:
    static void Describe(engine::Type<UIParticleScaler>& type);

    struct ScaleData {
        engine::Ref<engine::SceneObject> transform;
        glm::vec3 BeginScale{1.0f};
    };

    glm::vec2 DesignSize{1280.0f, 720.0f};
    std::vector<engine::Ref<engine::ParticleSystem>> Particles;

    // Records the particle systems below, inactive ones too, once.
    void Load();
    // Scales every recorded system by screen aspect / design aspect, from its recorded scale.
    void Adapter();
    void SetDesignSize(glm::vec2 size);
    void SetDesignSize(float width, float height) { SetDesignSize({width, height}); }
    const std::vector<ScaleData>& ScaleDatas() const { return _scaleDatas; }

    void OnCreate() override { Load(); }
    void OnEnable() override { Adapter(); }

private:
    std::vector<ScaleData> _scaleDatas;
};

class ParticleSpwaner : public engine::Component {
public:
    static void Describe(engine::Type<ParticleSpwaner>& type);

    engine::Ref<engine::SceneObject> Effect;
    bool AutoPlay = false;
    Pool* pool = nullptr;
    engine::Ref<engine::SceneObject> Instance;
    std::vector<engine::Ref<engine::ParticleSystem>> Particles;
    float ParticleTime = -1.0f;

    // Spawns the effect, parked and inactive, unless one is held.
    void Load();
    // With autoDespawn the effect goes back to the pool 0.1 s after its longest particle time.
    void Play(bool autoDespawn);
    void Unload();
    void Stop();
    void FadeIn(float time);
    void FadeOut(float time);

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetEmission(bool on);

    engine::RoutineHandle _fadeRoutine;
    engine::RoutineHandle _despawnRoutine;
};

}  // namespace kit
