#include "kit/ui/ParticleSpwaner.h"

#include "kit/pool/PoolManager.h"
#include "kit/ui/UIHelpers.h"
#include "kit/window/UIBehaviour.h"
#include "kit/window/UIController.h"
#include "kit/window/UISorting.h"

#include "engine/scene/SceneObject.h"
#include "engine/types/Fields.h"

#include <algorithm>

namespace kit {

void ParticleSpwaner::Describe(engine::Type<ParticleSpwaner>& type) {
    type.Field("Effect", &ParticleSpwaner::Effect, engine::Optional);
    type.Field("AutoPlay", &ParticleSpwaner::AutoPlay, engine::Optional);
}

float ParticleSpwaner::LongestParticleTime(engine::SceneObject& object) {
    std::vector<engine::ParticleSystem*> systems;
    object.GetComponentsInChildren(systems, true);
    float longest = -1;
    for (engine::ParticleSystem* system : systems) {
        const float time =
            system->StartDelay().Largest() + system->Duration() + system->StartLifetime().Largest();
        longest = std::max(longest, time);
    }
    return longest;
}

void ParticleSpwaner::OnCreate() {
    if (PoolManager* pools = PoolManager::Ins()) _pool = &(*pools)["Effect"];
}

void ParticleSpwaner::OnEnable() {
    if (AutoPlay) Play(true);
}

void ParticleSpwaner::OnDisable() { Unload(); }

void ParticleSpwaner::Load() {
    if (_instance || !_pool) return;
    engine::SceneObject* made = _pool->Spawn(Effect.TryGet(), &Object());
    if (!made) return;
    engine::Transform& placed = made->Transform();
    placed.SetLocalPosition(glm::vec3(0.0f));
    placed.SetLocalRotation(glm::quat(1, 0, 0, 0));
    placed.SetLocalScale(glm::vec3(1.0f));
    _instance = made;
    std::vector<engine::ParticleSystem*> systems;
    made->GetComponentsInChildren(systems, true);
    _particles.assign(systems.begin(), systems.end());
    _particleTime = LongestParticleTime(*made);
    made->SetActive(false);
}

void ParticleSpwaner::Play(bool autoDespawn) {
    Load();
    engine::SceneObject* instance = _instance.TryGet();
    if (!instance) return;
    if (!Object().ActiveSelf()) Object().SetActive(true);
    for (engine::Transform* at = &instance->Transform(); at; at = at->Parent()) {
        if (!at->Object().GetComponent<UIBehaviour>()) continue;
        UISorting::Sort(*instance);
        auto* scaler = instance->GetComponent<UIParticleScaler>();
        if (!scaler) scaler = instance->AddComponent<UIParticleScaler>();
        if (UIController* controller = UIController::Ins())
            scaler->SetDesignSize(controller->DesignWidth(), controller->DesignHeight());
        break;
    }
    instance->Transform().SetLocalPosition(glm::vec3(0.0f));
    instance->SetActive(false);
    instance->SetActive(true);
    if (_particleTime > 0 && autoDespawn) {
        StopRoutine(_despawnRoutine);
        _despawnRoutine = StartRoutine(UnloadAfter(_particleTime + 0.1f));
    }
}

engine::Routine ParticleSpwaner::UnloadAfter(float time) {
    co_await engine::Wait(time);
    Unload();
}

void ParticleSpwaner::Unload() {
    if (engine::SceneObject* instance = _instance.TryGet(); instance && _pool)
        _pool->Despawn(instance);
    _instance = nullptr;
    _particles.clear();
}

void ParticleSpwaner::Stop() {
    StopRoutine(_despawnRoutine);
    Unload();
}

engine::Routine ParticleSpwaner::SwitchEmission(float time, bool on) {
    co_await engine::Wait(time);
    for (auto& system : _particles) {
        if (engine::ParticleSystem* live = system.TryGet()) live->SetEmissionEnabled(on);
    }
}

void ParticleSpwaner::FadeIn(float time) {
    Play(false);
    StopRoutine(_fadeRoutine);
    _fadeRoutine = StartRoutine(SwitchEmission(time, true));
}

void ParticleSpwaner::FadeOut(float time) {
    if (_particles.empty()) return;
    StopRoutine(_fadeRoutine);
    _fadeRoutine = StartRoutine(SwitchEmission(time, false));
}

}  // namespace kit
