// Helpers on vectors, rotations, curves, particle values, the simple clip player, buttons and
// navigation agents.
#pragma once

#include "engine/fx/Animation.h"
#include "engine/fx/FxValues.h"
#include "engine/tween/Curve.h"
#include "engine/ui/widgets/Selectable.h"
#include "engine/world/NavigationAgent.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <string_view>

namespace foundation {

namespace Vector2Extension {
// To the segment between the two points.
float Distance2Line(glm::vec2 vector, glm::vec2 linePoint1, glm::vec2 linePoint2);
glm::vec2 Rotate(glm::vec2 vector, glm::vec2 center, float angle);
bool IsInTriangle(glm::vec2 vector, glm::vec2 a, glm::vec2 b, glm::vec2 c);
}  // namespace Vector2Extension

namespace Vector3Extension {
float Distance2Point(glm::vec3 vector, glm::vec3 point);
// To the infinite line through the two points.
float Distance2Line(glm::vec3 vector, glm::vec3 linePoint1, glm::vec3 linePoint2);
}  // namespace Vector3Extension

// Quaternions that need not be of unit length.
namespace QuaternionExtension {
float Magnitude(const glm::quat& q);
glm::quat ScalarMultiply(const glm::quat& q, float scalar);
glm::quat Exp(const glm::quat& q);
glm::quat Pow(const glm::quat& q, float power);
}  // namespace QuaternionExtension

// Only the key values count, not the curve between keys.
namespace AnimationCurveExtension {
// The lowest finite float for a curve without keys.
float GetMaxValue(const engine::Curve& curve);
// The highest finite float for a curve without keys.
float GetMinValue(const engine::Curve& curve);
}  // namespace AnimationCurveExtension

// A particle value is a constant or two constants, lower and upper.
namespace MinMaxCurveExtension {
inline float GetMaxValue(const engine::MinMax& value) { return value.max; }
inline float GetMinValue(const engine::MinMax& value) { return value.min; }
}  // namespace MinMaxCurveExtension

// The simple clip player keeps one state per clip; the clip playing is the one state enabled
// and weighted.
namespace AnimationExtension {
// False when the animation has no clip of that name.
bool AddEvent(engine::Animation& animation, std::string_view clipName, std::string methodName,
              float time);
// Removes the first event calling methodName.
bool RemoveEvent(engine::Animation& animation, std::string_view clipName,
                 std::string_view methodName);
void SetSpeed(engine::Animation& animation, float speed);
void SetTime(engine::Animation& animation, float time);
const engine::AnimationClip* GetPlayingClip(const engine::Animation& animation);
}  // namespace AnimationExtension

// The names are spelled so.
namespace ButtonExtension {
void SetNormalColor(engine::Selectable& button, engine::Color color);
void SetHighLightedColor(engine::Selectable& button, engine::Color color);
void SetPressedColor(engine::Selectable& button, engine::Color color);
void SetDisabledColor(engine::Selectable& button, engine::Color color);
}  // namespace ButtonExtension

namespace NavmeshAgentExtension {
// Within half a unit beyond the stopping distance.
inline bool IsArrive(const engine::NavigationAgent& agent) {
    return agent.remainingDistance <= agent.stoppingDistance + 0.5f;
}
}  // namespace NavmeshAgentExtension

}  // namespace foundation
