// The kit's names for the engine's easing curves: one implementation, the same numbers to the
// bit, whichever tween system asks.
#pragma once

#include "engine/tween/Ease.h"

#include <glm/glm.hpp>

namespace kit::TweenEaseUtil {

using engine::EaseType;

// Punch and any number outside the list evaluate as Linear.
inline float EasingFromType(EaseType type, float from, float to, float delta) {
    // Makes the same engine call as the float Lerp, so the two names are interchangeable. With
    // from 2, to 6 and delta 0.5, Linear gives 4, and so does Punch here.
    return engine::Ease::Evaluate(type, from, to, delta);
}
inline float Lerp(EaseType type, float from, float to, float delta) {
    // The ease type comes first, unlike a plain lerp. Delta is handed on as it is, so any limit on
    // its range is the engine's and not added here.
    return engine::Ease::Evaluate(type, from, to, delta);
}
inline glm::vec2 Lerp(EaseType type, glm::vec2 from, glm::vec2 to, float delta) {
    // Chosen when both ends are two-component vectors. One delta and one ease serve the whole
    // vector, so an axis that needs its own timing takes a separate float call.
    return engine::Ease::Evaluate(type, from, to, delta);
}
inline glm::vec3 Lerp(EaseType type, glm::vec3 from, glm::vec3 to, float delta) {
    // Both ends must be three-component vectors, as no overload mixes sizes.
    return engine::Ease::Evaluate(type, from, to, delta);
}

using engine::Ease::Clerp;
using engine::Ease::EaseInBack;
using engine::Ease::EaseInBounce;
using engine::Ease::EaseInCirc;
using engine::Ease::EaseInCubic;
using engine::Ease::EaseInElastic;
using engine::Ease::EaseInExpo;
using engine::Ease::EaseInOutBack;
using engine::Ease::EaseInOutBounce;
using engine::Ease::EaseInOutCirc;
using engine::Ease::EaseInOutCubic;
using engine::Ease::EaseInOutElastic;
using engine::Ease::EaseInOutExpo;
using engine::Ease::EaseInOutQuad;
using engine::Ease::EaseInOutQuart;
using engine::Ease::EaseInOutQuint;
using engine::Ease::EaseInOutSine;
using engine::Ease::EaseInQuad;
using engine::Ease::EaseInQuart;
using engine::Ease::EaseInQuint;
using engine::Ease::EaseInSine;
using engine::Ease::EaseOutBack;
using engine::Ease::EaseOutBounce;
using engine::Ease::EaseOutCirc;
using engine::Ease::EaseOutCubic;
using engine::Ease::EaseOutElastic;
using engine::Ease::EaseOutExpo;
using engine::Ease::EaseOutQuad;
using engine::Ease::EaseOutQuart;
using engine::Ease::EaseOutQuint;
using engine::Ease::EaseOutSine;
using engine::Ease::Linear;
using engine::Ease::Punch;
using engine::Ease::Spring;

}  // namespace kit::TweenEaseUtil
