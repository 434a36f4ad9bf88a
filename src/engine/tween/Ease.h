// Easing curves: each maps a linear progress t and two end values to an eased value between them.
// The engine's tweens call them with 0 and 1 to shape their factor; the UI kit's tweens reuse the
// same functions and numbers. All arithmetic is single precision, so results match to the bit
// whoever calls them.
#pragma once

#include <glm/glm.hpp>

#include <cstdint>

namespace engine {

// The numbers are stored in scene data; keep them.
enum class EaseType : int32_t {
    Linear = 0,
    Circular = 1,  // angles in degrees, the shorter way round
    EaseInQuad = 2,
    EaseOutQuad = 3,
    EaseInOutQuad = 4,
    EaseInCubic = 5,
    EaseOutCubic = 6,
    EaseInOutCubic = 7,
    EaseInQuart = 8,
    EaseOutQuart = 9,
    EaseInOutQuart = 10,
    EaseInQuint = 11,
    EaseOutQuint = 12,
    EaseInOutQuint = 13,
    EaseInSine = 14,
    EaseOutSine = 15,
    EaseInOutSine = 16,
    EaseInExpo = 17,
    EaseOutExpo = 18,
    EaseInOutExpo = 19,
    EaseInCirc = 20,
    EaseOutCirc = 21,
    EaseInOutCirc = 22,
    Spring = 23,
    EaseInBack = 24,
    EaseOutBack = 25,
    EaseInOutBack = 26,
    Punch = 27,  // not a curve of its own: evaluates as Linear
    EaseInBounce = 28,
    EaseOutBounce = 29,
    EaseInOutBounce = 30,
    EaseInElastic = 31,
    EaseOutElastic = 32,
    EaseInOutElastic = 33,
};

namespace Ease {

// The curve of the type; Punch and any number outside the list evaluate as Linear.
float Evaluate(EaseType type, float from, float to, float t);
// Each component eased separately with the same t.
glm::vec2 Evaluate(EaseType type, glm::vec2 from, glm::vec2 to, float t);
glm::vec3 Evaluate(EaseType type, glm::vec3 from, glm::vec3 to, float t);

// Only Linear and Spring clamp t to [0, 1]; the others extrapolate.
float Linear(float from, float to, float t);
// Angles in degrees, turning the shorter way; the result is not wrapped into [0, 360).
float Clerp(float from, float to, float t);
float Spring(float from, float to, float t);
float EaseInQuad(float from, float to, float t);
float EaseOutQuad(float from, float to, float t);
float EaseInOutQuad(float from, float to, float t);
float EaseInCubic(float from, float to, float t);
float EaseOutCubic(float from, float to, float t);
float EaseInOutCubic(float from, float to, float t);
float EaseInQuart(float from, float to, float t);
float EaseOutQuart(float from, float to, float t);
float EaseInOutQuart(float from, float to, float t);
float EaseInQuint(float from, float to, float t);
float EaseOutQuint(float from, float to, float t);
float EaseInOutQuint(float from, float to, float t);
float EaseInSine(float from, float to, float t);
float EaseOutSine(float from, float to, float t);
float EaseInOutSine(float from, float to, float t);
// No special cases at the ends: In gives from + c/1024 at t = 0, Out from + c(1 - 1/1024) at 1.
float EaseInExpo(float from, float to, float t);
float EaseOutExpo(float from, float to, float t);
float EaseInOutExpo(float from, float to, float t);
float EaseInCirc(float from, float to, float t);
float EaseOutCirc(float from, float to, float t);
float EaseInOutCirc(float from, float to, float t);
float EaseInBounce(float from, float to, float t);
float EaseOutBounce(float from, float to, float t);
float EaseInOutBounce(float from, float to, float t);
float EaseInBack(float from, float to, float t);
float EaseOutBack(float from, float to, float t);
float EaseInOutBack(float from, float to, float t);
// Exactly from at t = 0 and exactly to at t = 1.
float EaseInElastic(float from, float to, float t);
float EaseOutElastic(float from, float to, float t);
float EaseInOutElastic(float from, float to, float t);

// A decaying swing around 0: 0 at both ends, amplitude * 2^(-10 t) * sin(t 2pi / 0.3) between.
float Punch(float amplitude, float t);

}  // namespace Ease
}  // namespace engine
