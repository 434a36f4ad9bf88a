/*
 * Builds keyframe curves from code or text, writes them back as text, and samples them at a time.
 * Every route into the key list keeps it sorted by time, which the binary search in Evaluate and
 * the start and end lookups depend on. Evaluate first folds a time outside the keys back into
 * their range through Wrap, then blends the two keys around it.
 */
#include "engine/tween/Curve.h"

#include "engine/types/Fields.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

std::optional<WrapMode> ParseWrap(std::string_view word) {
    if (word == "clamp") return WrapMode::Clamp;
    if (word == "loop") return WrapMode::Loop;
    if (word == "pingpong") return WrapMode::PingPong;
    return std::nullopt;
}

std::string_view WrapName(WrapMode mode) {
    switch (mode) {
        case WrapMode::Loop:
            return "loop";
        case WrapMode::PingPong:
            return "pingpong";
        case WrapMode::Clamp:
            break;
    }
    return "clamp";
}

float Slope(const Keyframe& a, const Keyframe& b) {
    const float dt = b.time - a.time;
    return dt > 0.0f ? (b.value - a.value) / dt : 0.0f;
}

}  // namespace

Curve::Curve(std::vector<Keyframe> keys, WrapMode before, WrapMode after)
    : keys_(std::move(keys)), before_(before), after_(after) {
    // Keys at equal times keep the order they were given in, which decides the values on either
    // side of a jump.
    std::stable_sort(keys_.begin(), keys_.end(),
                     [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

Curve Curve::Identity() { return Curve({{0.0f, 0.0f, 1.0f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f}}); }

Curve Curve::Line(float startTime, float startValue, float endTime, float endValue) {
    Keyframe a{startTime, startValue, 0.0f, 0.0f};
    Keyframe b{endTime, endValue, 0.0f, 0.0f};
    const float slope = Slope(a, b);
    a.inTangent = a.outTangent = b.inTangent = b.outTangent = slope;
    return Curve({a, b});
}

void Curve::AddKey(Keyframe key) {
    auto at = std::upper_bound(keys_.begin(), keys_.end(), key.time,
                               [](float time, const Keyframe& k) { return time < k.time; });
    keys_.insert(at, key);
}

std::optional<Curve> Curve::Parse(std::string_view text) {
    Curve curve;
    std::vector<bool> straight;
    if (detail::Trim(text).empty()) return curve;
    for (std::string_view item : detail::SplitFields(text, ';')) {
        if (item.empty()) return std::nullopt;
        if (std::isalpha(static_cast<unsigned char>(item.front()))) {
            const size_t eq = item.find('=');
            const std::string_view side = eq == item.npos ? "" : item.substr(0, eq);
            auto mode = ParseWrap(eq == item.npos ? item : item.substr(eq + 1));
            if (!mode) return std::nullopt;
            // A bare word such as loop has no side and sets both ends; pre=loop sets just the
            // first.
            if (side.empty() || side == "pre") curve.before_ = *mode;
            if (side.empty() || side == "post") curve.after_ = *mode;
            if (!side.empty() && side != "pre" && side != "post") return std::nullopt;
            continue;
        }
        float numbers[4] = {};
        Keyframe key;
        if (detail::ParseFloats(item, numbers, 4)) {
            key = {numbers[0], numbers[1], numbers[2], numbers[3]};
            straight.push_back(false);
        } else if (detail::ParseFloats(item, numbers, 2)) {
            key = {numbers[0], numbers[1], 0.0f, 0.0f};
            straight.push_back(true);
        } else {
            return std::nullopt;
        }
        // Equal times pass, so text can hold a jump; only a step backwards is refused.
        if (!curve.keys_.empty() && key.time < curve.keys_.back().time) return std::nullopt;
        curve.keys_.push_back(key);
    }
    auto& keys = curve.keys_;
    // Straight keys get their tangents in a second pass because the outgoing slope needs the
    // following key. For "0 0; 0.5 1; 1 0" the middle key gets 2 in and -2 out; the end keys use
    // their one slope on both sides.
    for (size_t i = 0; i < keys.size(); ++i) {
        if (!straight[i]) continue;
        const float in = i > 0 ? Slope(keys[i - 1], keys[i]) : 0.0f;
        const float out = i + 1 < keys.size() ? Slope(keys[i], keys[i + 1]) : in;
        keys[i].inTangent = i > 0 ? in : out;
        keys[i].outTangent = out;
    }
    return curve;
}

std::string Curve::ToText() const {
    std::string text;
    for (const Keyframe& k : keys_) {
        if (!text.empty()) text += "; ";
        text += fmt::format("{} {} {} {}", k.time, k.value, k.inTangent, k.outTangent);
    }
    if (before_ != WrapMode::Clamp || after_ != WrapMode::Clamp) {
        text += fmt::format("; pre={}; post={}", WrapName(before_), WrapName(after_));
    }
    return text;
}

float Curve::Wrap(float time) const {
    const float start = StartTime();
    const float span = EndTime() - start;
    const WrapMode mode = time < start ? before_ : after_;
    if (mode == WrapMode::Clamp || span <= 0.0f) return std::clamp(time, start, EndTime());
    if (mode == WrapMode::Loop) {
        // fmod keeps the sign of its first argument, so times before the start need one span
        // added. With keys from 0 to 1, 1.25 becomes 0.25 and -0.25 becomes 0.75.
        float m = std::fmod(time - start, span);
        if (m < 0.0f) m += span;
        return start + m;
    }
    // One period is there and back, twice the span; its second half is mirrored, so 1.25 over keys
    // 0 to 1 becomes 0.75.
    float m = std::fmod(time - start, 2.0f * span);
    if (m < 0.0f) m += 2.0f * span;
    return start + (m > span ? 2.0f * span - m : m);
}

float Curve::Evaluate(float time) const {
    if (keys_.empty()) return 0.0f;
    if (keys_.size() == 1) return keys_.front().value;
    if (time < StartTime() || time > EndTime()) time = Wrap(time);

    // Finds the first key strictly later than time, so at a time shared by several keys the last
    // of them supplies the value.
    auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                                 [](float t, const Keyframe& k) { return t < k.time; });
    if (next == keys_.end()) return keys_.back().value;
    if (next == keys_.begin()) return keys_.front().value;
    const Keyframe& a = *(next - 1);
    const Keyframe& b = *next;
    const float dt = b.time - a.time;
    // An infinite tangent makes a step: the value holds until the next key.
    if (dt <= 0.0f || !std::isfinite(a.outTangent) || !std::isfinite(b.inTangent)) return a.value;

    const float s = (time - a.time) / dt;
    const float s2 = s * s;
    const float s3 = s2 * s;
    const float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
    const float h10 = s3 - 2.0f * s2 + s;
    const float h01 = -2.0f * s3 + 3.0f * s2;
    const float h11 = s3 - s2;
    // Tangents are value per unit of time while s runs from 0 to 1, hence the factor dt. Halfway
    // between (0, 0) and (2, 4) with tangents 2, the terms are 0 + 0.5 + 2 - 0.5 = 2.
    return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
}

bool FieldCodec<Curve>::Parse(Curve& value, std::string_view text, FieldContext&) {
    auto parsed = Curve::Parse(text);
    if (!parsed) return false;  // the loader names the field, file and line
    // Assigned after a successful parse, so malformed text leaves value as it was.
    value = std::move(*parsed);
    return true;
}

}  // namespace engine
