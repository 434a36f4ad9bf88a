// Plays an effect template from the kit pool "Effect" under its own object: sorted against and
// scaled for the kit window it sits in, returned to the pool after its longest particle time when
// played to despawn itself, faded in and out by switching emission.
#pragma once

#include "kit/pool/Pool.h"

#include "engine/fx/ParticleSystem.h"
#include "engine/scene/Component.h"
#include "engine/time/Routine.h"
#include "engine/types/Type.h"

#include <vector>

namespace kit {

class ParticleSpwaner : public engine::Component {
public:
    static void Describe(engine::Type<ParticleSpwaner>& type);

    engine::Ref<engine::SceneObject> Effect;
    bool AutoPlay = false;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void Load();
    void Play(bool autoDespawn);
    void Unload();
    void Stop();
    void FadeIn(float time);
    void FadeOut(float time);

    engine::SceneObject* Instance() const { return _instance.TryGet(); }
    float ParticleTime() const { return _particleTime; }

private:
    // Switches emission of every held system after time seconds of game time.
    void SwitchEmission(float time, bool on);

    Pool* _pool = nullptr;
    engine::Ref<engine::SceneObject> _instance;
    std::vector<engine::Ref<engine::ParticleSystem>> _particles;
    float _particleTime = -1;
    engine::RoutineHandle _fadeRoutine;
    engine::RoutineHandle _despawnRoutine;
};

}  // namespace kit
