/*
 * Takes an effect instance from a pool, shows it under this object and gives it back. Load spawns
 * the instance and keeps references to its particle systems and their longest time; Play loads on
 * demand, fits the instance to its window and restarts it; Unload returns it. Despawning and
 * emission switches run as delayed routines, one handle for each kind, and disabling the component
 * unloads the effect.
 */
#include "kit/ui/ParticleSpwaner.h"

#include "kit/pool/PoolManager.h"
#include "kit/ui/UIHelpers.h"
#include "kit/window/UIBehaviour.h"
#include "kit/window/UIController.h"
#include "kit/window/UISorting.h"

#include "foundation/scene/BehaviourExtension.h"
#include "foundation/scene/SceneObjectExtension.h"
#include "foundation/scene/TransformExtension.h"

#include "engine/scene/SceneObject.h"
#include "engine/types/Fields.h"

#include <algorithm>

namespace kit {

void ParticleSpwaner::Describe(engine::Type<ParticleSpwaner>& type) {
    type.Field("Effect", &ParticleSpwaner::Effect, engine::Optional);
    type.Field("AutoPlay", &ParticleSpwaner::AutoPlay, engine::Optional);
}

void ParticleSpwaner::OnCreate() {
    // Without a pool manager _pool stays null; Load then does nothing and Play returns early.
    if (PoolManager* pools = PoolManager::Ins()) _pool = &(*pools)["Effect"];
}

void ParticleSpwaner::OnEnable() {
    if (AutoPlay) Play(true);
}

void ParticleSpwaner::OnDisable() { Unload(); }

void ParticleSpwaner::Load() {
    // An instance already held is reused, so playing again doesn't spawn a second one.
    if (_instance || !_pool) return;
    engine::SceneObject* made = _pool->Spawn(Effect.TryGet(), &Object());
    if (!made) return;
    foundation::TransformExtension::ResetLocal(made->Transform());
    _instance = made;
    std::vector<engine::ParticleSystem*> systems;
    made->GetComponentsInChildren(systems, true);
    _particles.assign(systems.begin(), systems.end());
    // Every system of the effect counts, also one the template keeps switched off for now.
    _particleTime = -1;
    for (engine::ParticleSystem* system : systems)
        _particleTime =
            std::max(_particleTime, foundation::ParticleSystemExtension::GetTime(*system));
    // Left inactive, so an effect can be loaded ahead of time and stay hidden until Play.
    made->SetActive(false);
}

void ParticleSpwaner::Play(bool autoDespawn) {
    Load();
    engine::SceneObject* instance = _instance.TryGet();
    if (!instance) return;
    if (!Object().ActiveSelf()) Object().SetActive(true);
    // Climbs from the instance to the nearest window. An effect outside any window is neither
    // sorted nor given a scaler.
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
    // On a replay the instance is already active, and switching it on alone would change nothing;
    // off and on enables it afresh.
    instance->SetActive(false);
    instance->SetActive(true);
    if (_particleTime > 0 && autoDespawn) {
        // Drops the despawn of an earlier Play, which would otherwise cut this one short. A
        // longest time of 2 seconds despawns after 2.1; an effect without particle systems has -1
        // and gets no timer.
        StopRoutine(_despawnRoutine);
        _despawnRoutine = foundation::BehaviourExtension::ExecuteDelay(
            *this, [this] { Unload(); }, _particleTime + 0.1f, true);
    }
}

void ParticleSpwaner::Unload() {
    if (engine::SceneObject* instance = _instance.TryGet(); instance && _pool)
        _pool->Despawn(instance);
    // Cleared even when the instance no longer exists, so that the next Load spawns a new one.
    _instance = nullptr;
    _particles.clear();
}

void ParticleSpwaner::Stop() {
    StopRoutine(_despawnRoutine);
    Unload();
}

void ParticleSpwaner::SwitchEmission(float time, bool on) {
    // A newer switch replaces one still waiting, so the last fade asked for wins.
    StopRoutine(_fadeRoutine);
    _fadeRoutine = foundation::BehaviourExtension::ExecuteDelay(
        *this,
        [this, on] {
            for (auto& system : _particles) {
                if (engine::ParticleSystem* live = system.TryGet()) live->SetEmissionEnabled(on);
            }
        },
        time, true);
}

void ParticleSpwaner::FadeIn(float time) {
    Play(false);
    SwitchEmission(time, true);
}

// Stops emission but keeps the instance loaded; with no systems held there is nothing to switch.
void ParticleSpwaner::FadeOut(float time) {
    if (_particles.empty()) return;
    SwitchEmission(time, false);
}

}  // namespace kit
