/*
 * The spawner borrows an effect instance from the pool, plays it by switching it on, and gives it
 * back on a timer, on Stop or when disabled. Inside a UIBehaviour it also sorts the instance and
 * puts a UIParticleScaler on it, which resizes the particle systems for the screen's shape. The
 * two work on separate lists: the scaler's keeps the original scales, the spawner's serves to
 * switch emission.
 */
#include "kit/fx/ParticleSpwaner.h"

#include "kit/pool/PoolManager.h"
#include "kit/window/UIBehaviour.h"
#include "kit/window/UIController.h"
#include "kit/window/UISorting.h"

#include "foundation/scene/BehaviourExtension.h"
#include "foundation/scene/SceneObjectExtension.h"

#include "engine/core/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/types/Fields.h"
#include "engine/types/TypeRegistry.h"

#include <cmath>

namespace kit {
namespace {

// Held as Refs rather than raw pointers, so that a system destroyed later can be tested for before
// use.
std::vector<engine::Ref<engine::ParticleSystem>> SystemsUnder(const engine::SceneObject& object) {
    std::vector<engine::ParticleSystem*> found;
    object.GetComponentsInChildren(found, true);
    return {found.begin(), found.end()};
}

}  // namespace

void UIParticleScaler::Describe(engine::Type<UIParticleScaler>& type) {
    type.Field("DesignSize", &UIParticleScaler::DesignSize, engine::Optional);
}

void UIParticleScaler::Load() {
    // Scales are recorded only once, because a second pass after Adapter would take scaled values
    // for the originals. If no system was found, the next call looks again.
    if (!_scaleDatas.empty()) return;
    Particles = SystemsUnder(Object());
    for (const auto& system : Particles) {
        _scaleDatas.push_back({&system->Object(), system->Transform().LocalScale()});
    }
}

void UIParticleScaler::Adapter() {
    Load();
    if (DesignSize.y == 0) return;
    const auto& screen = engine::Runtime::Current().Service<engine::Screen>();
    if (screen.height <= 0) return;
    const double design = static_cast<double>(DesignSize.x) / DesignSize.y;
    const double aspect = static_cast<double>(screen.width) / screen.height;
    if (std::abs(design - aspect) <= 0.001) return;
    // A 1280 x 720 design has aspect 1.778; on a 1024 x 768 screen (1.333) the factor is 0.75. It
    // multiplies the recorded scale, so repeated calls don't compound.
    const float factor = static_cast<float>(aspect / design);
    for (const ScaleData& data : _scaleDatas) {
        if (data.transform) data.transform->Transform().SetLocalScale(data.BeginScale * factor);
    }
}

void UIParticleScaler::SetDesignSize(glm::vec2 size) {
    DesignSize = size;
    Adapter();
}

void ParticleSpwaner::Describe(engine::Type<ParticleSpwaner>& type) {
    type.Field("Effect", &ParticleSpwaner::Effect, engine::Optional);
    type.Field("AutoPlay", &ParticleSpwaner::AutoPlay, engine::Optional);
    type.Method("Play", &ParticleSpwaner::Play);
    type.Method("Stop", &ParticleSpwaner::Stop);
}

void ParticleSpwaner::OnCreate() { pool = &(*PoolManager::Ins())["Effect"]; }

void ParticleSpwaner::OnEnable() {
    if (AutoPlay) Play(true);
}

void ParticleSpwaner::OnDisable() { Unload(); }

// The instance is switched on just long enough to be measured, then parked inactive until Play.
// The local transform is reset because the instance is placed under this object.
void ParticleSpwaner::Load() {
    if (Instance || !pool) return;
    engine::SceneObject* made = pool->Spawn(Effect.TryGet(), &Object());
    engine::Transform& t = made->Transform();
    t.SetLocalPosition(glm::vec3(0.0f));
    t.SetLocalRotation(glm::quat(1, 0, 0, 0));
    t.SetLocalScale(glm::vec3(1.0f));
    Instance = made;
    made->SetActive(true);  // a template stored inactive still counts its particle time
    Particles = SystemsUnder(*made);
    ParticleTime = foundation::SceneObjectExtension::GetParticleTime(*made, true);
    made->SetActive(false);
}

void ParticleSpwaner::Play(bool autoDespawn) {
    Load();
    if (!Instance) return;
    if (!Object().ActiveSelf()) Object().SetActive(true);
    if (Instance->GetComponentInParent<UIBehaviour>()) {
        UISorting::Sort(*Instance);
        auto* scaler = Instance->GetComponent<UIParticleScaler>();
        // An instance that already carries a scaler keeps it, along with the scales it recorded
        // first.
        if (!scaler) scaler = Instance->AddComponent<UIParticleScaler>();
        if (UIController* controller = UIController::Ins()) {
            scaler->SetDesignSize(controller->DesignWidth(), controller->DesignHeight());
        }
    }
    Instance->Transform().SetLocalPosition(glm::vec3(0.0f));
    // Off and on again restarts the effect even when an earlier Play left it active.
    Instance->SetActive(false);
    Instance->SetActive(true);
    // Without a positive particle time no timer is set, and the effect stays until Stop, Unload or
    // disabling. A time of 2 s despawns after 2.1 s. The previous timer is stopped first, or it
    // would cut the replay short.
    if (ParticleTime > 0 && autoDespawn) {
        StopRoutine(_despawnRoutine);
        _despawnRoutine = foundation::BehaviourExtension::ExecuteDelay(
            *this, [this] { Unload(); }, ParticleTime + 0.1f, true);
    }
}

// Safe to repeat: once Instance is cleared, nothing is despawned twice. Particles is emptied too,
// as those systems belong to the returned instance, and FadeOut then does nothing.
void ParticleSpwaner::Unload() {
    if (Instance) {
        if (pool) pool->Despawn(Instance.TryGet());
        Instance = nullptr;
    }
    Particles.clear();
}

void ParticleSpwaner::Stop() {
    // Unload leaves the timer running, so it is cancelled here; otherwise it could take away an
    // effect played afterwards.
    StopRoutine(_despawnRoutine);
    Unload();
}

void ParticleSpwaner::SetEmission(bool on) {
    for (const auto& system : Particles) {
        if (system) system->SetEmissionEnabled(on);
    }
}

// The effect plays at once and without a despawn timer; emission is switched on after the delay,
// with no gradual ramp. FadeOut shares the routine handle, so the later of the two calls replaces
// a pending one.
void ParticleSpwaner::FadeIn(float time) {
    Play(false);
    StopRoutine(_fadeRoutine);
    _fadeRoutine = foundation::BehaviourExtension::ExecuteDelay(
        *this, [this] { SetEmission(true); }, time, true);
}

// Only emission stops after the delay; the instance stays held until it is unloaded.
void ParticleSpwaner::FadeOut(float time) {
    if (Particles.empty()) return;
    StopRoutine(_fadeRoutine);
    _fadeRoutine = foundation::BehaviourExtension::ExecuteDelay(
        *this, [this] { SetEmission(false); }, time, true);
}

}  // namespace kit
