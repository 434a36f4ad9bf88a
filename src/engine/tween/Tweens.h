// Tweens of the current run: helpers for transforms, and for any value through a getter and a
// setter. Each transform helper is owned by the transform's object, so it ends with it, and
// targets the transform, so that Kill(&transform) stops what runs on it. The default ease is
// out-quad; punches and shakes run linearly.
#pragma once

#include "engine/tween/TweenRunner.h"

#include <glm/glm.hpp>

#include <functional>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

class Transform;
class Object;

// Shortest turns to the end orientation, or a turn through every degree of the Euler angles
// (more than a full turn when asked).
enum class RotateMode { Shortest, Full };

namespace Tweens {

// The current run's runner.
TweenRunner& Runner();

template <class T>
TweenHandle To(std::function<T()> getter, std::function<void(const T&)> setter,
               std::type_identity_t<T> to, float duration) {
    return Runner().To<T>(std::move(getter), std::move(setter), to, duration);
}
Sequence MakeSequence();
// Calls `then` after `seconds` of scaled time.
TweenHandle After(float seconds, std::function<void()> then);

TweenHandle Move(Transform& transform, glm::vec3 to, float duration);
TweenHandle MoveX(Transform& transform, float to, float duration);
TweenHandle MoveY(Transform& transform, float to, float duration);
TweenHandle LocalMove(Transform& transform, glm::vec3 to, float duration);
TweenHandle LocalMoveX(Transform& transform, float to, float duration);
TweenHandle LocalMoveY(Transform& transform, float to, float duration);
TweenHandle AnchoredMove(Transform& transform, glm::vec2 to, float duration);
TweenHandle Scale(Transform& transform, glm::vec3 to, float duration);
TweenHandle Scale(Transform& transform, float to, float duration);
// Local rotation, to Euler angles in degrees.
TweenHandle Rotate(Transform& transform, glm::vec3 degrees, float duration,
                   RotateMode mode = RotateMode::Shortest);
// The rectangle's size delta.
TweenHandle Size(Transform& transform, glm::vec2 to, float duration);

// Out along `punch` and back, `vibrato` swings a second; see PunchTrack.
TweenHandle PunchPosition(Transform& transform, glm::vec3 punch, float duration, int vibrato = 10,
                          float elasticity = 1.0f);
TweenHandle PunchScale(Transform& transform, glm::vec3 punch, float duration, int vibrato = 10,
                       float elasticity = 1.0f);
TweenHandle PunchRotation(Transform& transform, glm::vec3 degrees, float duration, int vibrato = 10,
                          float elasticity = 1.0f);
TweenHandle ShakePosition(Transform& transform, float duration, glm::vec3 strength,
                          int vibrato = 10, float randomness = 90.0f, bool fadeOut = true);
TweenHandle ShakeScale(Transform& transform, float duration, glm::vec3 strength, int vibrato = 10,
                       float randomness = 90.0f, bool fadeOut = true);

// Through world (or local) points from where the transform stands when the tween starts.
TweenHandle Path(Transform& transform, std::vector<glm::vec3> points, float duration,
                 PathType type = PathType::Linear, int resolution = 10);
TweenHandle LocalPath(Transform& transform, std::vector<glm::vec3> points, float duration,
                      PathType type = PathType::Linear, int resolution = 10);
// Any point: the setter decides what a point means (a walker moves itself by the difference).
TweenHandle Path(std::function<glm::vec3()> getter, std::function<void(const glm::vec3&)> setter,
                 std::vector<glm::vec3> points, float duration, PathType type = PathType::Linear,
                 int resolution = 10);

// Kills what runs on a target (a transform, or whatever a UI helper named), or what an object
// owns; the count killed.
int Kill(const void* target, bool complete = false);
int KillOwnedBy(const Object& owner, bool complete = false);
int KillById(std::string_view id, bool complete = false);

}  // namespace Tweens
}  // namespace engine
