// Authored values of effects: a number or colour that is constant or random between two, a
// keyframed curve and a colour gradient over a 0-1 time. Each reads from one attribute:
//   MinMax    "2" or "1 3"                       (random between the two)
//   MinMaxColor "#FFFFFF" or "#FF0000 #FFFF00"
//   Curve     "1" or "0:0 0.3:1 1:0"            (time:value keys, linear between them)
//   Gradient  "#FFFFFF" or "0:#FFFFFFFF 1:#FFFFFF00"
#pragma once

#include "engine/core/Color.h"
#include "engine/tween/Curve.h"
#include "engine/types/Fields.h"

#include <string_view>
#include <utility>
#include <vector>

namespace engine {

struct MinMax {
    float min = 0.0f;
    float max = 0.0f;

    MinMax() = default;
    MinMax(float value) : min(value), max(value) {}  // NOLINT: a constant reads as itself
    MinMax(float low, float high) : min(low), max(high) {}

    float Largest() const { return min > max ? min : max; }
    float Smallest() const { return min < max ? min : max; }
    // t in [0, 1] picks between the two.
    float At(float t) const { return min + (max - min) * t; }
};

struct MinMaxColor {
    Color min;
    Color max;

    Color At(float t) const { return Color::Lerp(min, max, t); }
};

class Gradient {
public:
    Gradient() = default;
    explicit Gradient(Color constant) : keys_{{0.0f, constant}} {}
    Gradient(std::initializer_list<std::pair<float, Color>> keys) : keys_(keys) {}

    // Clamped at the first and last keys; white for an empty gradient.
    Color Evaluate(float time) const;
    const std::vector<std::pair<float, Color>>& Keys() const { return keys_; }
    std::vector<std::pair<float, Color>>& MutableKeys() { return keys_; }

private:
    std::vector<std::pair<float, Color>> keys_;
};

namespace detail {
bool ParseMinMax(MinMax& value, std::string_view text);
bool ParseMinMaxColor(MinMaxColor& value, std::string_view text);
bool ParseGradient(Gradient& value, std::string_view text);
}  // namespace detail

template <>
struct FieldCodec<MinMax> {
    static bool Parse(MinMax& v, std::string_view t, FieldContext&) {
        return detail::ParseMinMax(v, t);
    }
    static void Copy(MinMax& to, const MinMax& from, CloneMap&) { to = from; }
};
template <>
struct FieldCodec<MinMaxColor> {
    static bool Parse(MinMaxColor& v, std::string_view t, FieldContext&) {
        return detail::ParseMinMaxColor(v, t);
    }
    static void Copy(MinMaxColor& to, const MinMaxColor& from, CloneMap&) { to = from; }
};
template <>
struct FieldCodec<Gradient> {
    static bool Parse(Gradient& v, std::string_view t, FieldContext&) {
        return detail::ParseGradient(v, t);
    }
    static void Copy(Gradient& to, const Gradient& from, CloneMap&) { to = from; }
};

}  // namespace engine
