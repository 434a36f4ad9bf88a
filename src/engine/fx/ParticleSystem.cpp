/*
 * Simulates and draws a pool of sprite particles. OnFrame passes the clock's delta to Advance,
 * which first ages and moves the live particles in Update, then uses up any start delay, then
 * walks the emission cycle through EmitOver, Emit and EmitOne. Live particles fill the first
 * count_ slots of pool_, so emitting appends and a dying particle is replaced by the last one.
 * EnsurePool has to run before random numbers are drawn or slots are filled, which is why Play,
 * Simulate and Emit begin with it.
 */
#include "engine/fx/ParticleSystem.h"

#include "engine/Runtime.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/types/Fields.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>

namespace engine {

void ParticleSystem::Describe(Type<ParticleSystem>& type) {
    type.Base<CustomRenderer>();
    type.Field("duration", &ParticleSystem::duration_, Optional);
    type.Field("looping", &ParticleSystem::looping_, Optional);
    type.Field("prewarm", &ParticleSystem::prewarm_, Optional);
    type.Field("startDelay", &ParticleSystem::startDelay_, Optional);
    type.Field("startLifetime", &ParticleSystem::startLifetime_, Optional);
    type.Field("startSpeed", &ParticleSystem::startSpeed_, Optional);
    type.Field("startSize", &ParticleSystem::startSize_, Optional);
    type.Field("startRotation", &ParticleSystem::startRotation_, Optional);
    type.Field("angularVelocity", &ParticleSystem::angularVelocity_, Optional);
    type.Field("startColor", &ParticleSystem::startColor_, Optional);
    type.Field("gravity", &ParticleSystem::gravity_, Optional);
    type.Field("simulationSpeed", &ParticleSystem::simulationSpeed_, Optional);
    type.Field("unscaledTime", &ParticleSystem::unscaledTime_, Optional);
    type.Field("simulationSpace", &ParticleSystem::space_, Optional);
    type.Field("maxParticles", &ParticleSystem::maxParticles_, Optional);
    type.Field("playOnAwake", &ParticleSystem::playOnAwake_, Optional);
    type.Field("emission", &ParticleSystem::emissionEnabled_, Optional);
    type.Field("rateOverTime", &ParticleSystem::rateOverTime_, Optional);
    type.Field("bursts", &ParticleSystem::bursts_, Optional);
    type.Field("shape", &ParticleSystem::shape_, Optional);
    type.Field("radius", &ParticleSystem::radius_, Optional);
    type.Field("angle", &ParticleSystem::angle_, Optional);
    type.Field("box", &ParticleSystem::box_, Optional);
    type.Field("colorOverLifetime", &ParticleSystem::colorOverLifetime_, Optional);
    type.Field("sizeOverLifetime", &ParticleSystem::sizeOverLifetime_, Optional);
    type.Field("sprite", &ParticleSystem::sprite_, Optional);
    type.Field("material", &ParticleSystem::material_, Optional);
    type.Method("Play", &ParticleSystem::Play);
    type.Method("Clear", &ParticleSystem::Clear);
    type.Method("Pause", &ParticleSystem::Pause);
}

bool FieldCodec<ParticleBurst>::Parse(ParticleBurst& burst, std::string_view text, FieldContext&) {
    float parts[3] = {};
    // Three numbers are tried before two: "0.5 10 20" gives time 0.5 and a count from 10 to 20,
    // while "0.5 10" gives the single count 10. The burst is left untouched when both attempts
    // fail.
    if (detail::ParseFloats(text, parts, 3)) {
        burst = {parts[0], MinMax(parts[1], parts[2])};
        return true;
    }
    if (!detail::ParseFloats(text, parts, 2)) return false;
    burst = {parts[0], MinMax(parts[1])};
    return true;
}

namespace {
constexpr float MaxStep = 1.0f / 30.0f;
constexpr float Tau = 6.28318530718f;
}  // namespace

void ParticleSystem::SetMaxParticles(int count) {
    maxParticles_ = std::max(count, 0);
    if (pool_.size() != static_cast<size_t>(maxParticles_)) {
        pool_.resize(static_cast<size_t>(maxParticles_));
        // Shrinking cuts off the particles in the last slots, so count_ must come down with the
        // pool or Update and Draw would index past its end.
        count_ = std::min(count_, pool_.size());
    }
}

void ParticleSystem::EnsurePool() {
    if (pool_.size() != static_cast<size_t>(std::max(maxParticles_, 0))) {
        SetMaxParticles(maxParticles_);
    }
    // Zero means unseeded. Xorshift maps zero to zero, so a zero state would make Random01 return
    // 0 for ever; the nonzero constant is used when there is no runtime or its number is zero.
    if (random_ == 0) {
        random_ = Runtime::Exists() ? static_cast<uint32_t>(Runtime::Current().Rng().Next()) : 0;
        if (random_ == 0) random_ = 0x9E3779B9u;
    }
}

float ParticleSystem::Random01() {
    // xorshift32: cheap, and each system keeps its own sequence.
    random_ ^= random_ << 13;
    random_ ^= random_ >> 17;
    random_ ^= random_ << 5;
    return static_cast<float>(random_ >> 8) / static_cast<float>(1u << 24);
}

void ParticleSystem::Play() {
    EnsurePool();
    if (playing_ && paused_) {
        paused_ = false;
        return;
    }
    if (playing_ && emitting_) return;
    playing_ = true;
    paused_ = false;
    emitting_ = true;
    cycleTime_ = 0.0f;
    emitCarry_ = 0.0f;
    delayLeft_ = startDelay_.At(Random01());
    if (prewarm_ && looping_) {
        // The delay is set aside while one cycle is simulated, since Advance would otherwise spend
        // it there and emit less. It then holds back emission after the prewarm.
        const float delay = delayLeft_;
        delayLeft_ = 0.0f;
        Simulate(duration_);
        delayLeft_ = delay;
    }
}

void ParticleSystem::Stop(bool clear) {
    playing_ = false;
    emitting_ = false;
    paused_ = false;
    if (clear) Clear();
}

void ParticleSystem::Pause() {
    if (playing_) paused_ = true;
}

void ParticleSystem::Clear() { count_ = 0; }

void ParticleSystem::Simulate(float seconds) {
    EnsurePool();
    while (seconds > 0.0f) {
        const float step = std::min(seconds, MaxStep);
        Advance(step);
        seconds -= step;
    }
}

void ParticleSystem::OnEnable() {
    CustomRenderer::OnEnable();
    if (playOnAwake_) {
        Stop(true);
        Play();
    }
}

void ParticleSystem::OnDisable() {
    CustomRenderer::OnDisable();
    Stop(true);
}

void ParticleSystem::OnFrame() {
    // Particles of a stopped system, or emitted by hand, still play out.
    if (paused_ || (!playing_ && count_ == 0)) return;
    const Time& clock = Object().OwnerScene().Clock();
    Advance((unscaledTime_ ? clock.UnscaledDeltaTime() : clock.DeltaTime()) * simulationSpeed_);
}

void ParticleSystem::Advance(float seconds) {
    if (seconds <= 0.0f) return;
    // Existing particles move before new ones are born, so a particle isn't aged in the step that
    // emits it.
    Update(seconds);
    if (!playing_) return;
    if (delayLeft_ > 0.0f) {
        delayLeft_ -= seconds;
        if (delayLeft_ > 0.0f) return;
        // What remains of the step after the delay goes to emission: with 0.01 of delay left and a
        // step of 0.03, emission covers 0.02 seconds.
        seconds = -delayLeft_;
        delayLeft_ = 0.0f;
    }
    // With a duration of zero each step below would have no length, and a looping system would
    // never leave the loop.
    const float duration = std::max(duration_, 0.01f);
    // A step that crosses the end of the cycle is split there. With a duration of 1, cycleTime_ at
    // 0.9 and 0.3 seconds to go, it covers 0.9 to 1, wraps, then covers 0 to 0.2.
    while (emitting_ && seconds > 0.0f) {
        const float step = std::min(seconds, duration - cycleTime_);
        EmitOver(cycleTime_, cycleTime_ + step);
        cycleTime_ += step;
        seconds -= step;
        if (cycleTime_ >= duration) {
            if (!looping_) {
                emitting_ = false;
                break;
            }
            cycleTime_ = 0.0f;
        }
    }
    if (!emitting_ && count_ == 0) playing_ = false;
}

void ParticleSystem::EmitOver(float from, float to) {
    if (!emissionEnabled_) return;
    for (const ParticleBurst& burst : bursts_) {
        // The range is half open so that a burst on the border of two steps fires once, in the
        // later step.
        if (burst.time >= from && burst.time < to) {
            Emit(static_cast<int>(std::lround(burst.count.At(Random01()))));
        }
    }
    // Fractions are carried over: at a rate of 10 and steps of 1/30, a third of a particle is
    // added each time and one is emitted on the third step.
    emitCarry_ += rateOverTime_.At(Random01()) * (to - from);
    // A hair over, so that sums of frame times such as ten times 0.1 reach the whole number.
    const int whole = static_cast<int>(emitCarry_ + 1e-4f);
    emitCarry_ -= static_cast<float>(whole);
    Emit(whole);
}

void ParticleSystem::Emit(int count) {
    EnsurePool();
    for (int i = 0; i < count && count_ < pool_.size(); ++i) EmitOne();
}

void ParticleSystem::EmitOne() {
    glm::vec2 position{0.0f};
    glm::vec2 direction{0.0f, 1.0f};
    switch (shape_) {
        case ParticleShape::Point: {
            const float a = Random01() * Tau;
            direction = {std::cos(a), std::sin(a)};
            break;
        }
        case ParticleShape::Circle: {
            const float a = Random01() * Tau;
            direction = {std::cos(a), std::sin(a)};
            // The square root spreads the points evenly over the area: a random 0.25 lands at half
            // the radius, and the disc within that radius is a quarter of the whole.
            position = direction * (radius_ * std::sqrt(Random01()));
            break;
        }
        case ParticleShape::Cone: {
            const float a = glm::radians((Random01() * 2.0f - 1.0f) * angle_);
            direction = {-std::sin(a), std::cos(a)};
            position = {(Random01() * 2.0f - 1.0f) * radius_, 0.0f};
            break;
        }
        case ParticleShape::Box:
            position = {(Random01() - 0.5f) * box_.x, (Random01() - 0.5f) * box_.y};
            break;
    }
    Particle& p = pool_[count_++];
    p.position = glm::vec3(position, 0.0f);
    p.velocity = glm::vec3(direction * startSpeed_.At(Random01()), 0.0f);
    p.size = startSize_.At(Random01());
    // World particles are converted once at birth, so moving the object afterwards leaves them
    // behind. The mat3 drops the translation, which must not affect a velocity, and size takes the
    // scale here because Draw applies the matrix only to local particles.
    if (space_ == SimulationSpace::World) {
        const glm::mat4& matrix = Transform().WorldMatrix();
        p.position = glm::vec3(matrix * glm::vec4(p.position, 1.0f));
        p.velocity = glm::mat3(matrix) * p.velocity;
        p.size *= std::fabs(Transform().LossyScale().x);
    }
    p.rotation = startRotation_.At(Random01());
    p.angularVelocity = angularVelocity_.At(Random01());
    p.color = startColor_.At(Random01());
    p.age = 0.0f;
    // The floor keeps age / lifetime in Draw from dividing by zero.
    p.lifetime = std::max(startLifetime_.At(Random01()), 0.0001f);
}

void ParticleSystem::Update(float seconds) {
    for (size_t i = 0; i < count_;) {
        Particle& p = pool_[i];
        p.age += seconds;
        if (p.age >= p.lifetime) {
            // The last live particle fills the gap and i stays put, so that one is updated next.
            // Removal needs no shifting, but it changes the order of the particles.
            p = pool_[--count_];
            continue;
        }
        p.velocity.y -= gravity_ * seconds;
        p.position += p.velocity * seconds;
        p.rotation += p.angularVelocity * seconds;
        ++i;
    }
}

void ParticleSystem::Draw(DrawList& list, uint32_t sequence) const {
    if (count_ == 0) return;
    const glm::mat4& matrix = Transform().WorldMatrix();
    const bool local = space_ == SimulationSpace::Local;
    const Texture* texture = sprite_ && sprite_->texture ? sprite_->texture.get() : nullptr;
    const UvRect uv = texture ? sprite_->uv : UvRect{};
    // A particle's size is its width and the height follows the sprite's shape, so a sprite of 100
    // by 50 gives 0.5.
    const float aspect =
        sprite_ && sprite_->size.x > 0.0f ? sprite_->size.y / sprite_->size.x : 1.0f;
    list.BeginCommand(SortKey{sortingLayer_, sortingOrder_, -matrix[3].z, sequence}, texture,
                      material_);
    for (size_t i = 0; i < count_; ++i) {
        const Particle& p = pool_[i];
        const float t = p.age / p.lifetime;
        const Color color = p.color * colorOverLifetime_.Evaluate(t);
        if (color.a <= 0.0f) continue;
        const float scale = sizeOverLifetime_.Empty() ? 1.0f : sizeOverLifetime_.Evaluate(t);
        const float half = p.size * scale * 0.5f;
        const float a = glm::radians(p.rotation);
        const glm::vec2 x = glm::vec2(std::cos(a), std::sin(a)) * half;
        const glm::vec2 y = glm::vec2(-std::sin(a), std::cos(a)) * half * aspect;
        const glm::vec2 c(p.position);
        glm::vec2 corners[4] = {c - x - y, c - x + y, c + x + y, c + x - y};
        if (local) {
            for (glm::vec2& corner : corners)
                corner = glm::vec2(matrix * glm::vec4(corner, p.position.z, 1.0f));
        }
        list.AddQuad(corners, uv, color.PremultipliedRgba());
    }
}

}  // namespace engine
