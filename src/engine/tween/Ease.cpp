/*
 * Eases a value between from and to as t runs from 0 to 1, with one function per curve and
 * Evaluate picking among them by EaseType through a table. The in-out curves join an in half and
 * an out half at the midpoint. Only Linear and Spring clamp t; the others carry their formula on
 * outside 0 to 1. Punch stands apart from the table: it swings around 0 and returns there.
 */
#include "engine/tween/Ease.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace engine::Ease {
namespace {

constexpr float kPi = 3.1415927f;
constexpr float kHalfPi = 1.5707964f;
constexpr float kTwoPi = 6.2831855f;
constexpr float kBack = 1.70158f;
constexpr float kBackInOut = 2.5949094f;  // kBack * 1.525
constexpr float kElasticPeriod = 0.3f;
constexpr float kElasticShift = 0.075f;  // a quarter of the period

// The ends are recognised in double precision, so a float a hair away from them still counts.
bool Near(float value, float target) {
    return std::abs(static_cast<double>(value) - static_cast<double>(target)) < 1e-6;
}

float Pow2(float x) { return std::pow(2.0f, x); }

}  // namespace

float Linear(float from, float to, float t) {
    return from + (to - from) * std::clamp(t, 0.0f, 1.0f);
}

// Turns in degrees the short way round and leaves the result unwrapped: 350 to 10 adds 20 * t and
// ends at 370, while 10 to 350 ends at -10.
float Clerp(float from, float to, float t) {
    const float d = to - from;
    if (d < -180.0f) return from + (360.0f - from + to) * t;
    if (d > 180.0f) return from - (360.0f - to + from) * t;
    return from + d * t;
}

float Spring(float from, float to, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    // The sine wobble fades with pow(1 - t, 2.2), so t = 1 lands on to, after overshooting: at t =
    // 0.5, e is about 1.05. Without the clamp, t above 1 would give pow a negative base and the
    // result would be NaN.
    const float e = (std::sin(t * kPi * (0.2f + 2.5f * t * t * t)) * std::pow(1.0f - t, 2.2f) + t) *
                    (1.0f + 1.2f * (1.0f - t));
    return from + (to - from) * e;
}

float EaseInQuad(float from, float to, float t) { return (to - from) * t * t + from; }

float EaseOutQuad(float from, float to, float t) {
    const float u = t - 1.0f;
    return (to - from) * (1.0f - u * u) + from;
}

float EaseInOutQuad(float from, float to, float t) {
    const float c = to - from;
    const float u = 2.0f * t;
    if (u < 1.0f) return c / 2.0f * u * u + from;
    return -c / 2.0f * ((u - 1.0f) * (u - 3.0f) - 1.0f) + from;
}

float EaseInCubic(float from, float to, float t) { return (to - from) * t * t * t + from; }

float EaseOutCubic(float from, float to, float t) {
    const float u = t - 1.0f;
    return (to - from) * (u * u * u + 1.0f) + from;
}

float EaseInOutCubic(float from, float to, float t) {
    const float c = to - from;
    float u = 2.0f * t;
    if (u < 1.0f) return c / 2.0f * u * u * u + from;
    u -= 2.0f;
    return c / 2.0f * (u * u * u + 2.0f) + from;
}

float EaseInQuart(float from, float to, float t) { return (to - from) * t * t * t * t + from; }

float EaseOutQuart(float from, float to, float t) {
    const float u = t - 1.0f;
    // An even power loses the sign of u, so the curve is 1 - u^4 here, where the odd cubic can use
    // u^3 + 1.
    return -(to - from) * (u * u * u * u - 1.0f) + from;
}

float EaseInOutQuart(float from, float to, float t) {
    const float c = to - from;
    float u = 2.0f * t;
    if (u < 1.0f) return c / 2.0f * u * u * u * u + from;
    u -= 2.0f;
    return -c / 2.0f * (u * u * u * u - 2.0f) + from;
}

float EaseInQuint(float from, float to, float t) { return (to - from) * t * t * t * t * t + from; }

float EaseOutQuint(float from, float to, float t) {
    const float u = t - 1.0f;
    return (to - from) * (u * u * u * u * u + 1.0f) + from;
}

float EaseInOutQuint(float from, float to, float t) {
    const float c = to - from;
    float u = 2.0f * t;
    if (u < 1.0f) return c / 2.0f * u * u * u * u * u + from;
    u -= 2.0f;
    return c / 2.0f * (u * u * u * u * u + 2.0f) + from;
}

float EaseInSine(float from, float to, float t) {
    const float c = to - from;
    return -c * std::cos(t * kHalfPi) + c + from;
}

float EaseOutSine(float from, float to, float t) {
    return (to - from) * std::sin(t * kHalfPi) + from;
}

float EaseInOutSine(float from, float to, float t) {
    return -(to - from) / 2.0f * (std::cos(kPi * t) - 1.0f) + from;
}

float EaseInExpo(float from, float to, float t) {
    // Pow2 never gets down to 0 here, so t = 0 gives from plus 1/1024 of the range; t = 1 gives
    // to.
    return (to - from) * Pow2(10.0f * (t - 1.0f)) + from;
}

float EaseOutExpo(float from, float to, float t) {
    return (to - from) * (-Pow2(-10.0f * t) + 1.0f) + from;
}

float EaseInOutExpo(float from, float to, float t) {
    const float c = to - from;
    float u = 2.0f * t;
    if (u < 1.0f) return c / 2.0f * Pow2(10.0f * (u - 1.0f)) + from;
    u -= 1.0f;
    return c / 2.0f * (-Pow2(-10.0f * u) + 2.0f) + from;
}

float EaseInCirc(float from, float to, float t) {
    // t has to lie within -1 to 1, or the square root gets a negative number and the result is
    // NaN.
    return -(to - from) * (std::sqrt(1.0f - t * t) - 1.0f) + from;
}

float EaseOutCirc(float from, float to, float t) {
    const float u = t - 1.0f;
    return (to - from) * std::sqrt(1.0f - u * u) + from;
}

float EaseInOutCirc(float from, float to, float t) {
    const float c = to - from;
    float u = 2.0f * t;
    if (u < 1.0f) return -c / 2.0f * (std::sqrt(1.0f - u * u) - 1.0f) + from;
    u -= 2.0f;
    return c / 2.0f * (std::sqrt(1.0f - u * u) + 1.0f) + from;
}

float EaseOutBounce(float from, float to, float t) {
    constexpr float k = 7.5625f;
    const float c = to - from;
    if (t < 0.36363637f) return c * (k * t * t) + from;
    if (t < 0.72727275f) {
        t -= 0.54545456f;
        return c * (k * t * t + 0.75f) + from;
    }
    if (static_cast<double>(t) < 2.5 / 2.75) {
        t -= 0.8181818f;
        return c * (k * t * t + 0.9375f) + from;
    }
    t -= 0.95454544f;
    return c * (k * t * t + 0.984375f) + from;
}

float EaseInBounce(float from, float to, float t) {
    const float c = to - from;
    // The out curve run backwards and flipped; it is called with 0 as its start so that from is
    // added once, here.
    return c - EaseOutBounce(0.0f, c, 1.0f - t) + from;
}

float EaseInOutBounce(float from, float to, float t) {
    const float c = to - from;
    if (t < 0.5f) return (c - EaseOutBounce(0.0f, c, 1.0f - 2.0f * t)) * 0.5f + from;
    return EaseOutBounce(0.0f, c, 2.0f * t - 1.0f) * 0.5f + c * 0.5f + from;
}

float EaseInBack(float from, float to, float t) {
    // 2.70158 is kBack + 1, which makes the factor 1 at t = 1. The factor goes negative first, to
    // about -0.1 near t = 0.42, so the value backs away from its target before heading there.
    return (to - from) * t * t * (2.70158f * t - kBack) + from;
}

float EaseOutBack(float from, float to, float t) {
    const float u = t - 1.0f;
    return (to - from) * (u * u * (2.70158f * u + kBack) + 1.0f) + from;
}

float EaseInOutBack(float from, float to, float t) {
    const float c = to - from;
    float u = 2.0f * t;
    if (u < 1.0f) return c / 2.0f * (u * u * (3.5949094f * u - kBackInOut)) + from;
    u -= 2.0f;
    return c / 2.0f * (u * u * (3.5949094f * u + kBackInOut) + 2.0f) + from;
}

float EaseInElastic(float from, float to, float t) {
    if (Near(t, 0.0f)) return from;
    if (Near(t, 1.0f)) return to;
    const float c = to - from;
    const float w = t - 1.0f;
    // The quarter-period shift puts the sine at -1 when t = 1, so the last swing peaks on to. At t
    // = 0 the formula would leave a small remainder, which the check above replaces with from.
    return from - c * Pow2(10.0f * w) * std::sin((w - kElasticShift) * kTwoPi / kElasticPeriod);
}

float EaseOutElastic(float from, float to, float t) {
    if (Near(t, 0.0f)) return from;
    if (Near(t, 1.0f)) return to;
    const float c = to - from;
    return from + c +
           c * Pow2(-10.0f * t) * std::sin((t - kElasticShift) * kTwoPi / kElasticPeriod);
}

float EaseInOutElastic(float from, float to, float t) {
    if (Near(t, 0.0f)) return from;
    if (Near(2.0f * t, 2.0f)) return to;
    const float c = to - from;
    const float a = 2.0f * t - 1.0f;
    const float g = std::sin((a - kElasticShift) * kTwoPi / kElasticPeriod);
    // a runs from -1 to 1; at 0, g is -1 and both branches give the midpoint, so the halves join.
    if (2.0f * t < 1.0f) return from - 0.5f * c * Pow2(10.0f * a) * g;
    return from + c + 0.5f * c * Pow2(-10.0f * a) * g;
}

float Punch(float amplitude, float t) {
    if (Near(t, 0.0f) || Near(t, 1.0f)) return 0.0f;
    return amplitude * Pow2(-10.0f * t) * std::sin(t * kTwoPi / kElasticPeriod);
}

float Evaluate(EaseType type, float from, float to, float t) {
    using F = float (*)(float, float, float);
    // Indexed by the numeric EaseType, so the order must follow the enum; the assertion below
    // checks just the count. Linear also fills slot 27.
    static constexpr F curves[] = {
        Linear,          Clerp,         EaseInQuad,     EaseOutQuad,     EaseInOutQuad,
        EaseInCubic,     EaseOutCubic,  EaseInOutCubic, EaseInQuart,     EaseOutQuart,
        EaseInOutQuart,  EaseInQuint,   EaseOutQuint,   EaseInOutQuint,  EaseInSine,
        EaseOutSine,     EaseInOutSine, EaseInExpo,     EaseOutExpo,     EaseInOutExpo,
        EaseInCirc,      EaseOutCirc,   EaseInOutCirc,  Spring,          EaseInBack,
        EaseOutBack,     EaseInOutBack, Linear,         EaseInBounce,    EaseOutBounce,
        EaseInOutBounce, EaseInElastic, EaseOutElastic, EaseInOutElastic};
    static_assert(std::size(curves) == 34, "one curve per EaseType");
    const auto index = static_cast<int32_t>(type);
    // A number outside the table falls back to Linear instead of reading past the array.
    if (index < 0 || index >= static_cast<int32_t>(std::size(curves))) return Linear(from, to, t);
    return curves[index](from, to, t);
}

// Each component is eased on its own, so Clerp picks its direction per component.
glm::vec2 Evaluate(EaseType type, glm::vec2 from, glm::vec2 to, float t) {
    return {Evaluate(type, from.x, to.x, t), Evaluate(type, from.y, to.y, t)};
}

glm::vec3 Evaluate(EaseType type, glm::vec3 from, glm::vec3 to, float t) {
    return {Evaluate(type, from.x, to.x, t), Evaluate(type, from.y, to.y, t),
            Evaluate(type, from.z, to.z, t)};
}

}  // namespace engine::Ease
