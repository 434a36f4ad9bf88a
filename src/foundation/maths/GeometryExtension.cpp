/*
 * Small adapters around glm and engine types. The point and line helpers mostly forward to
 * MathfUtil, while the quaternion ones do their own arithmetic and build Pow from Magnitude,
 * ScalarMultiply and Exp. Changes to a clip's events or a button's colours share one pattern: read
 * the present value, alter a copy and hand the whole back through the owner's setter.
 */
#include "foundation/maths/GeometryExtension.h"

#include "foundation/maths/MathfUtil.h"
#include "foundation/util/Collections.h"

#include <cmath>
#include <limits>
#include <memory>

namespace foundation {

namespace Vector2Extension {
float Distance2Line(glm::vec2 vector, glm::vec2 linePoint1, glm::vec2 linePoint2) {
    return MathfUtil::DistancePoint2Line(vector, linePoint1, linePoint2);
}
glm::vec2 Rotate(glm::vec2 vector, glm::vec2 center, float angle) {
    return MathfUtil::Rotate(vector, center, angle);
}
bool IsInTriangle(glm::vec2 vector, glm::vec2 a, glm::vec2 b, glm::vec2 c) {
    return MathfUtil::IsInTriangle(vector, a, b, c);
}
}  // namespace Vector2Extension

namespace Vector3Extension {
float Distance2Point(glm::vec3 vector, glm::vec3 point) { return glm::distance(vector, point); }
float Distance2Line(glm::vec3 vector, glm::vec3 linePoint1, glm::vec3 linePoint2) {
    return MathfUtil::DistancePoint2Line(vector, linePoint1, linePoint2);
}
}  // namespace Vector3Extension

namespace QuaternionExtension {

float Magnitude(const glm::quat& q) {
    return std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
}

glm::quat ScalarMultiply(const glm::quat& q, float s) {
    return glm::quat(q.w * s, q.x * s, q.y * s, q.z * s);
}

namespace {
// A vector no longer than 0.00001 gives zero instead of being divided by its length, so a
// quaternion without a vector part yields a zero axis and no NaN.
glm::vec3 Unit(glm::vec3 v) {
    const float length = glm::length(v);
    return length > 0.00001f ? v / length : glm::vec3(0.0f);
}
}  // namespace

// With v the vector part, the result is e^w * (cos |v|, sin |v| along v); a zero v leaves just e^w
// in w.
glm::quat Exp(const glm::quat& q) {
    const glm::vec3 v{q.x, q.y, q.z};
    const float theta = glm::length(v);
    const float scale = std::exp(q.w);
    const glm::vec3 axis = Unit(v) * (scale * std::sin(theta));
    return glm::quat(scale * std::cos(theta), axis.x, axis.y, axis.z);
}

// Uses the polar form q = r * (cos theta + n * sin theta): theta is multiplied by power and r
// raised to it. A quarter turn about z, w = z = 0.7071, has theta = pi/4; power 2 makes it pi/2,
// so w = 0 and z = 1, a half turn. The magnitude must be above zero, because w is divided by it.
glm::quat Pow(const glm::quat& q, float power) {
    const float r = Magnitude(q);
    const glm::vec3 n = Unit({q.x, q.y, q.z});
    const float theta = std::acos(q.w / r);
    const glm::quat pure = glm::quat(0.0f, n.x, n.y, n.z);
    return ScalarMultiply(Exp(ScalarMultiply(pure, theta * power)), std::pow(r, power));
}

}  // namespace QuaternionExtension

namespace AnimationCurveExtension {
float GetMaxValue(const engine::Curve& curve) {
    // lowest() and not min(), which for floats is the smallest positive number and would win over
    // negative keys.
    float max = std::numeric_limits<float>::lowest();
    for (const auto& key : curve.Keys()) max = std::max(max, key.value);
    return max;
}
float GetMinValue(const engine::Curve& curve) {
    float min = std::numeric_limits<float>::max();
    for (const auto& key : curve.Keys()) min = std::min(min, key.value);
    return min;
}
}  // namespace AnimationCurveExtension

namespace AnimationExtension {

namespace {
// Runs change on a copy of the named clip and then swaps the copy in, so the clip that was looked
// up is not edited in place. Without such a clip, change is not called.
template <class Change>
bool ChangeClip(engine::Animation& animation, std::string_view clipName, Change change) {
    auto clip = animation.Clip(clipName);
    if (!clip) return false;
    auto copy = std::make_shared<engine::AnimationClip>(*clip);
    change(*copy);
    return animation.ReplaceClip(std::move(copy));
}
}  // namespace

bool AddEvent(engine::Animation& animation, std::string_view clipName, std::string methodName,
              float time) {
    return ChangeClip(animation, clipName, [&](engine::AnimationClip& clip) {
        // Moving the captured name out is fine because ChangeClip calls this at most once.
        engine::AnimationEvent event{time, std::move(methodName), {}};
        // Events are kept in time order; one at the time of another comes after it.
        auto at =
            std::upper_bound(clip.events.begin(), clip.events.end(), time,
                             [](float t, const engine::AnimationEvent& e) { return t < e.time; });
        // The binary search relies on the events being sorted already: with times 0.5, 1 and 2, a
        // new event at 1 goes in before 2.
        clip.events.insert(at, std::move(event));
    });
}

// The result tells whether the clip was found and replaced, not whether an event matched: with no
// match the clip is replaced by an equal copy.
bool RemoveEvent(engine::Animation& animation, std::string_view clipName,
                 std::string_view methodName) {
    return ChangeClip(animation, clipName, [&](engine::AnimationClip& clip) {
        auto events = IEnumerableExtenssion::CopyToList(clip.events);
        auto first = std::find_if(events.begin(), events.end(),
                                  [&](const auto& e) { return e.method == methodName; });
        if (first != events.end()) events.erase(first);
        clip.events = std::move(events);
    });
}

void SetSpeed(engine::Animation& animation, float speed) { animation.SetSpeed(speed); }

void SetTime(engine::Animation& animation, float time) { animation.SetTime(time); }

const engine::AnimationClip* GetPlayingClip(const engine::Animation& animation) {
    return animation.PlayingClip();
}

}  // namespace AnimationExtension

namespace ButtonExtension {
namespace {
// Colours are read and written as a whole block, so the states that set leaves alone keep their
// colours.
template <class Set>
void Change(engine::Selectable& button, Set set) {
    engine::ColorBlock block = button.Colors();
    set(block);
    button.SetColors(block);
}
}  // namespace
void SetNormalColor(engine::Selectable& button, engine::Color color) {
    Change(button, [&](engine::ColorBlock& b) { b.normal = color; });
}
void SetHighLightedColor(engine::Selectable& button, engine::Color color) {
    Change(button, [&](engine::ColorBlock& b) { b.highlighted = color; });
}
void SetPressedColor(engine::Selectable& button, engine::Color color) {
    Change(button, [&](engine::ColorBlock& b) { b.pressed = color; });
}
void SetDisabledColor(engine::Selectable& button, engine::Color color) {
    Change(button, [&](engine::ColorBlock& b) { b.disabled = color; });
}
}  // namespace ButtonExtension

}  // namespace foundation
