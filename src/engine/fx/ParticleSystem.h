// Sprite particles for effects: sparkles on a merge, coins, confetti. A system emits over a cycle
// of `duration` seconds (again and again when looping), at a rate and in bursts, from a point,
// circle, cone or box; each particle moves, falls, spins, and changes colour and size over its
// life. It runs on scaled time and draws one quad per particle. The pool is sized once to
// `maxParticles`, so a steady frame allocates nothing.
#pragma once

#include "engine/fx/FxValues.h"
#include "engine/render/CustomRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <span>
#include <vector>

namespace engine {

template <class T>
class Type;
class TypeRegistry;

enum class ParticleShape { Point, Circle, Cone, Box };
enum class SimulationSpace { Local, World };

struct Particle {
    glm::vec3 position{0.0f};  // in the simulation space
    glm::vec3 velocity{0.0f};
    float rotation = 0.0f;  // degrees
    float angularVelocity = 0.0f;
    float size = 1.0f;
    Color color;
    float age = 0.0f;
    float lifetime = 1.0f;
};

// Count particles at a time into the cycle.
struct ParticleBurst {
    float time = 0.0f;
    MinMax count{1.0f};
};

// Authored as "time count" or "time countMin countMax"; a list separates bursts with ';'.
template <>
struct FieldCodec<ParticleBurst> {
    static bool Parse(ParticleBurst& burst, std::string_view text, FieldContext&);
    static void Copy(ParticleBurst& to, const ParticleBurst& from, CloneMap&) { to = from; }
};

class ParticleSystem : public CustomRenderer {
public:
    static void Describe(Type<ParticleSystem>& type);

    // Starts a new cycle after the start delay, or resumes a paused system.
    void Play();
    // Ends emission; live particles play out unless clear is true.
    void Stop(bool clear = false);
    void Pause();
    // Removes every particle.
    void Clear();
    // Emits count particles now, whether playing or not.
    void Emit(int count);
    // Advances by seconds at once, in small steps (prewarm, tests).
    void Simulate(float seconds);

    bool IsPlaying() const { return playing_ && !paused_; }
    bool IsPaused() const { return paused_; }
    bool IsEmitting() const { return playing_ && emitting_; }
    // Emitting, or particles still alive.
    bool IsAlive() const { return IsEmitting() || count_ > 0; }
    size_t ParticleCount() const { return count_; }
    // The live particles, for components that steer them.
    std::span<Particle> Particles() { return {pool_.data(), count_}; }
    std::span<const Particle> Particles() const { return {pool_.data(), count_}; }

    float Duration() const { return duration_; }
    void SetDuration(float seconds) { duration_ = seconds; }
    bool Looping() const { return looping_; }
    void SetLooping(bool looping) { looping_ = looping; }
    // A looping system that starts as if it had already run one cycle.
    bool Prewarm() const { return prewarm_; }
    void SetPrewarm(bool prewarm) { prewarm_ = prewarm; }
    const MinMax& StartDelay() const { return startDelay_; }
    void SetStartDelay(MinMax delay) { startDelay_ = delay; }
    const MinMax& StartLifetime() const { return startLifetime_; }
    void SetStartLifetime(MinMax lifetime) { startLifetime_ = lifetime; }
    const MinMax& StartSpeed() const { return startSpeed_; }
    void SetStartSpeed(MinMax speed) { startSpeed_ = speed; }
    const MinMax& StartSize() const { return startSize_; }
    void SetStartSize(MinMax size) { startSize_ = size; }
    bool EmissionEnabled() const { return emissionEnabled_; }
    void SetEmissionEnabled(bool enabled) { emissionEnabled_ = enabled; }
    const MinMax& RateOverTime() const { return rateOverTime_; }
    void SetRateOverTime(MinMax rate) { rateOverTime_ = rate; }
    const std::vector<ParticleBurst>& Bursts() const { return bursts_; }
    void SetBursts(std::vector<ParticleBurst> bursts) { bursts_ = std::move(bursts); }
    int MaxParticles() const { return maxParticles_; }
    void SetMaxParticles(int count);
    SimulationSpace Space() const { return space_; }
    void SetSpace(SimulationSpace space) { space_ = space; }
    ParticleShape Shape() const { return shape_; }
    void SetShape(ParticleShape shape) { shape_ = shape; }
    const SpriteRef& GetSprite() const { return sprite_; }
    void SetSprite(SpriteRef sprite) { sprite_ = std::move(sprite); }
    bool PlayOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool play) { playOnAwake_ = play; }
    // Design pixels per second squared, downwards in the simulation space.
    float Gravity() const { return gravity_; }
    void SetGravity(float gravity) { gravity_ = gravity; }

    void Draw(DrawList& list, uint32_t sequence) const override;

    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

private:
    void Advance(float seconds);
    void EmitOver(float from, float to);
    void EmitOne();
    void Update(float seconds);
    float Random01();
    void EnsurePool();

    // Main.
    float duration_ = 5.0f;
    bool looping_ = true;
    bool prewarm_ = false;
    MinMax startDelay_{0.0f};
    MinMax startLifetime_{5.0f};
    MinMax startSpeed_{100.0f};
    MinMax startSize_{20.0f};
    MinMax startRotation_{0.0f};  // degrees
    MinMax angularVelocity_{0.0f};
    MinMaxColor startColor_;
    float gravity_ = 0.0f;
    float simulationSpeed_ = 1.0f;
    bool unscaledTime_ = false;
    SimulationSpace space_ = SimulationSpace::Local;
    int maxParticles_ = 1000;
    bool playOnAwake_ = true;
    // Emission.
    bool emissionEnabled_ = true;
    MinMax rateOverTime_{10.0f};
    std::vector<ParticleBurst> bursts_;
    // Shape.
    ParticleShape shape_ = ParticleShape::Cone;
    float radius_ = 10.0f;
    float angle_ = 25.0f;  // cone half-angle, degrees
    glm::vec2 box_{10.0f, 10.0f};
    // Over lifetime.
    Gradient colorOverLifetime_;
    Curve sizeOverLifetime_;
    // Look.
    SpriteRef sprite_;
    engine::Material material_ = engine::Material::Normal;

    std::vector<Particle> pool_;
    size_t count_ = 0;
    float cycleTime_ = 0.0f;
    float delayLeft_ = 0.0f;
    float emitCarry_ = 0.0f;
    uint32_t random_ = 0;
    bool playing_ = false;
    bool paused_ = false;
    bool emitting_ = false;
};

}  // namespace engine
