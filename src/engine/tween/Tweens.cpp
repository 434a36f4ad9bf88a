/*
 * Builds ready-made tweens for transforms and adds them to the current run's runner. A helper
 * passes either a getter and setter for a plain value or a track for punches, shakes, paths and
 * shortest-way rotations, and OnTransform then gives the tween its owner and target. After and the
 * Path overload that takes closures skip that step, so their tweens start with neither.
 */
#include "engine/tween/Tweens.h"

#include "engine/Runtime.h"
#include "engine/scene/SceneObject.h"

namespace engine::Tweens {

namespace {

// Owned by the transform's object and aimed at the transform.
TweenHandle OnTransform(Transform& transform, TweenHandle tween) {
    // The transform helpers' closures hold a plain pointer, so the owner is what ends the tween
    // once the object is destroyed. Kill by target needs the transform's address, not the
    // object's.
    return tween.SetOwner(transform.Object()).SetTarget(&transform);
}

template <class T, class Get, class Set>
TweenHandle ValueOn(Transform& transform, Get get, Set set, T to, float duration) {
    Transform* t = &transform;
    return OnTransform(transform,
                       Runner().To<T>([t, get] { return (t->*get)(); },
                                      [t, set](const T& v) { (t->*set)(v); }, to, duration));
}

// One coordinate of a vector, the others left as they are when each frame is written.
TweenHandle AxisOn(Transform& transform, bool local, int axis, float to, float duration) {
    Transform* t = &transform;
    auto get = [t, local, axis] { return (local ? t->LocalPosition() : t->Position())[axis]; };
    auto set = [t, local, axis](const float& v) {
        // Reading the position again on each write lets MoveX and MoveY run side by side: from (0,
        // 0, 4), moving x to 5 and y to 3 ends at (5, 3, 4).
        glm::vec3 p = local ? t->LocalPosition() : t->Position();
        p[axis] = v;
        local ? t->SetLocalPosition(p) : t->SetPosition(p);
    };
    return OnTransform(transform, Runner().To<float>(get, set, to, duration));
}

template <class Track>
TweenHandle Linear(Transform& transform, std::unique_ptr<Track> track, float duration) {
    // Punch and shake tracks shape their own motion, so the factor must rise evenly. The default
    // out-quad ease reaches 0.75 at half time and would crowd three quarters of the swings into
    // the first half.
    return OnTransform(transform, Runner().Add(std::move(track), duration))
        .SetEase(EaseType::Linear);
}

}  // namespace

TweenRunner& Runner() { return Runtime::Current().Tweens(); }

Sequence MakeSequence() { return Runner().MakeSequence(); }

TweenHandle After(float seconds, std::function<void()> then) {
    // The sequence has no owner, so a caller whose callback uses an object should set that object
    // as owner on the returned handle.
    return MakeSequence().AppendInterval(seconds).AppendCallback(std::move(then));
}

TweenHandle Move(Transform& transform, glm::vec3 to, float duration) {
    return ValueOn(transform, &Transform::Position, &Transform::SetPosition, to, duration);
}

TweenHandle MoveX(Transform& transform, float to, float duration) {
    return AxisOn(transform, false, 0, to, duration);
}

TweenHandle MoveY(Transform& transform, float to, float duration) {
    return AxisOn(transform, false, 1, to, duration);
}

TweenHandle LocalMove(Transform& transform, glm::vec3 to, float duration) {
    return ValueOn(transform, &Transform::LocalPosition, &Transform::SetLocalPosition, to,
                   duration);
}

TweenHandle LocalMoveX(Transform& transform, float to, float duration) {
    return AxisOn(transform, true, 0, to, duration);
}

TweenHandle LocalMoveY(Transform& transform, float to, float duration) {
    return AxisOn(transform, true, 1, to, duration);
}

TweenHandle AnchoredMove(Transform& transform, glm::vec2 to, float duration) {
    return ValueOn(transform, &Transform::AnchoredPosition, &Transform::SetAnchoredPosition, to,
                   duration);
}

TweenHandle Scale(Transform& transform, glm::vec3 to, float duration) {
    return ValueOn(transform, &Transform::LocalScale, &Transform::SetLocalScale, to, duration);
}

TweenHandle Scale(Transform& transform, float to, float duration) {
    return Scale(transform, glm::vec3(to), duration);
}

TweenHandle Rotate(Transform& transform, glm::vec3 degrees, float duration, RotateMode mode) {
    // Full mode tweens the three angles as plain numbers, so 0 to 360 is a whole turn. The track
    // below compares orientations: 360 equals 0 and nothing moves, and 270 is reached by turning
    // 90 degrees the other way.
    if (mode == RotateMode::Full) {
        return ValueOn(transform, &Transform::LocalEulerAngles, &Transform::SetLocalEulerAngles,
                       degrees, duration);
    }
    Transform* t = &transform;
    auto track = std::make_unique<RotationTrack>(
        [t] { return t->LocalRotation(); }, [t](const glm::quat& q) { t->SetLocalRotation(q); },
        degrees);
    return OnTransform(transform, Runner().Add(std::move(track), duration));
}

TweenHandle Size(Transform& transform, glm::vec2 to, float duration) {
    return ValueOn(transform, &Transform::SizeDelta, &Transform::SetSizeDelta, to, duration);
}

TweenHandle PunchPosition(Transform& transform, glm::vec3 punch, float duration, int vibrato,
                          float elasticity) {
    // The track takes its swing count from the duration, the runner its timing. Vibrato 10, 0.4
    // seconds and elasticity 0.5 give 4 swings, peaking at 1, -0.375, 0.5 and -0.125 of the punch.
    Transform* t = &transform;
    return Linear(
        transform,
        std::make_unique<PunchTrack<glm::vec3>>([t] { return t->LocalPosition(); },
                                                [t](const glm::vec3& v) { t->SetLocalPosition(v); },
                                                punch, duration, vibrato, elasticity),
        duration);
}

TweenHandle PunchScale(Transform& transform, glm::vec3 punch, float duration, int vibrato,
                       float elasticity) {
    // The punch is added to the scale, not multiplied: 0.2 on a scale of 1 peaks at 1.2.
    Transform* t = &transform;
    return Linear(
        transform,
        std::make_unique<PunchTrack<glm::vec3>>([t] { return t->LocalScale(); },
                                                [t](const glm::vec3& v) { t->SetLocalScale(v); },
                                                punch, duration, vibrato, elasticity),
        duration);
}

TweenHandle PunchRotation(Transform& transform, glm::vec3 degrees, float duration, int vibrato,
                          float elasticity) {
    Transform* t = &transform;
    return Linear(transform,
                  std::make_unique<PunchTrack<glm::vec3>>(
                      [t] { return t->LocalEulerAngles(); },
                      [t](const glm::vec3& v) { t->SetLocalEulerAngles(v); }, degrees, duration,
                      vibrato, elasticity),
                  duration);
}

TweenHandle ShakePosition(Transform& transform, float duration, glm::vec3 strength, int vibrato,
                          float randomness, bool fadeOut) {
    Transform* t = &transform;
    // The directions are drawn while the track is built, so the call uses up random numbers even
    // if the tween is killed before it plays.
    return Linear(transform,
                  std::make_unique<ShakeTrack>([t] { return t->LocalPosition(); },
                                               [t](const glm::vec3& v) { t->SetLocalPosition(v); },
                                               Runner().Rng(), strength, duration, vibrato,
                                               randomness, fadeOut),
                  duration);
}

TweenHandle ShakeScale(Transform& transform, float duration, glm::vec3 strength, int vibrato,
                       float randomness, bool fadeOut) {
    Transform* t = &transform;
    // The offsets are added to the scale: strength 0.1 keeps x and y between 0.9 and 1.1 when they
    // start at 1, and z does not change.
    return Linear(transform,
                  std::make_unique<ShakeTrack>([t] { return t->LocalScale(); },
                                               [t](const glm::vec3& v) { t->SetLocalScale(v); },
                                               Runner().Rng(), strength, duration, vibrato,
                                               randomness, fadeOut),
                  duration);
}

TweenHandle Path(Transform& transform, std::vector<glm::vec3> points, float duration, PathType type,
                 int resolution) {
    Transform* t = &transform;
    // The lambdas select the overload taking closures. The default ease stays, so the target slows
    // towards the end unless the caller sets a linear one.
    return OnTransform(transform, Path([t] { return t->Position(); },
                                       [t](const glm::vec3& v) { t->SetPosition(v); },
                                       std::move(points), duration, type, resolution));
}

TweenHandle LocalPath(Transform& transform, std::vector<glm::vec3> points, float duration,
                      PathType type, int resolution) {
    Transform* t = &transform;
    return OnTransform(transform, Path([t] { return t->LocalPosition(); },
                                       [t](const glm::vec3& v) { t->SetLocalPosition(v); },
                                       std::move(points), duration, type, resolution));
}

TweenHandle Path(std::function<glm::vec3()> getter, std::function<void(const glm::vec3&)> setter,
                 std::vector<glm::vec3> points, float duration, PathType type, int resolution) {
    // The start is not part of `points`; the track reads it when the tween starts. With no points
    // the path is that start alone, and the target is held there.
    return Runner().Add(std::make_unique<PathTrack>(std::move(getter), std::move(setter),
                                                    std::move(points), type, resolution),
                        duration);
}

// With complete true a punch or shake jumps to its end, which is the value it started from; a
// plain kill leaves the target wherever the swing had taken it.
int Kill(const void* target, bool complete) { return Runner().Kill(target, complete); }

int KillOwnedBy(const Object& owner, bool complete) {
    return Runner().KillOwnedBy(owner, complete);
}

// None of the helpers here sets an id, so this finds just the tweens that were named through
// SetId.
int KillById(std::string_view id, bool complete) { return Runner().KillById(id, complete); }

}  // namespace engine::Tweens
