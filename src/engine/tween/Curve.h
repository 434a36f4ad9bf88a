// A keyframed curve: keys with a time, a value and in and out tangents, evaluated between keys as
// a cubic Hermite segment. Tweens use one to reshape their factor; authored fields hold one as
// text:
//
//     "0 0 0 0; 1 1 0 0"        keys of time, value, in tangent, out tangent
//     "0 0; 0.5 1; 1 0; loop"   two numbers give straight lines to the neighbours; a word sets how
//                               time outside the keys wraps: clamp, loop or pingpong, for both
//                               ends, or pre=... and post=... for one
#pragma once

#include "engine/types/Type.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class FieldContext;
class CloneMap;

struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;

    bool operator==(const Keyframe&) const = default;
};

enum class WrapMode { Clamp, Loop, PingPong };

class Curve {
public:
    Curve() = default;
    explicit Curve(std::vector<Keyframe> keys, WrapMode before = WrapMode::Clamp,
                   WrapMode after = WrapMode::Clamp);

    // (0, 0) to (1, 1) with tangents 1: maps every time in [0, 1] to itself.
    static Curve Identity();
    // A straight line between two keys.
    static Curve Line(float startTime, float startValue, float endTime, float endValue);
    // The text form above; std::nullopt for anything malformed or keys out of time order.
    static std::optional<Curve> Parse(std::string_view text);
    std::string ToText() const;

    // 0 for a curve without keys; the one value for a single key.
    float Evaluate(float time) const;

    const std::vector<Keyframe>& Keys() const { return keys_; }
    // Keeps the keys in time order; a key at the time of another comes after it.
    void AddKey(Keyframe key);
    bool Empty() const { return keys_.empty(); }
    WrapMode Before() const { return before_; }
    WrapMode After() const { return after_; }
    void SetWrap(WrapMode before, WrapMode after) {
        before_ = before;
        after_ = after;
    }
    float StartTime() const { return keys_.empty() ? 0.0f : keys_.front().time; }
    float EndTime() const { return keys_.empty() ? 0.0f : keys_.back().time; }

    bool operator==(const Curve&) const = default;

private:
    float Wrap(float time) const;

    std::vector<Keyframe> keys_;
    WrapMode before_ = WrapMode::Clamp;
    WrapMode after_ = WrapMode::Clamp;
};

template <>
struct FieldCodec<Curve> {
    static bool Parse(Curve& value, std::string_view text, FieldContext& context);
    static void Copy(Curve& to, const Curve& from, CloneMap&) { to = from; }
};

}  // namespace engine
