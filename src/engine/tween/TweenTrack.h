// What a tween writes: a track reads its start from the target once, then writes the value for each
// eased factor the tween hands it. Tracks hold their closures and storage from creation on, so a
// running tween allocates nothing. Value tracks cover every kind the engine tweens; the UI adds
// its own targets (image alpha, fill amounts, counting texts) through the same closures.
#pragma once

#include "engine/core/Color.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>
#include <functional>
#include <type_traits>
#include <vector>

namespace engine {

class Random;

class TweenTrack {
public:
    virtual ~TweenTrack() = default;
    // Reads the start from the target; called once, when the tween first starts.
    virtual void Capture() = 0;
    // Writes the value at an eased factor (0 the start, 1 the end); `steps` is the number of
    // whole changes added by incremental loops.
    virtual void Apply(float factor, int steps) = 0;
    // How far one pass travels, for tweens timed by speed.
    virtual float Distance() const { return 0.0f; }
    // Paths: the number of waypoints (the start is waypoint 0) and the factor at which each lies,
    // never less than the one before.
    virtual int Waypoints() const { return 0; }
    virtual float WaypointFactor(int index) const {
        (void)index;
        return 0.0f;
    }
    // The end value is an offset from the start; tracks without an end value ignore it.
    virtual void SetRelative(bool relative) { (void)relative; }
    // Runs from the end value back to the start; tracks without an end value ignore it.
    virtual void SetFromMode(bool from) { (void)from; }
};

namespace tween_math {

template <class T>
T Lerp(const T& a, const T& b, float f) {
    if constexpr (std::is_same_v<T, Color>) {
        return Color::Lerp(a, b, f);
    } else if constexpr (std::is_same_v<T, int>) {
        return static_cast<int>(std::lround(a + (b - a) * static_cast<double>(f)));
    } else if constexpr (std::is_same_v<T, double>) {
        return a + (b - a) * static_cast<double>(f);
    } else {
        return a + (b - a) * f;
    }
}

template <class T>
T Plus(const T& a, const T& b) {
    if constexpr (std::is_same_v<T, Color>) {
        return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a};
    } else {
        return a + b;
    }
}

template <class T>
T Minus(const T& a, const T& b) {
    if constexpr (std::is_same_v<T, Color>) {
        return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a};
    } else {
        return a - b;
    }
}

template <class T>
T Times(const T& a, float k) {
    if constexpr (std::is_same_v<T, Color>) {
        return {a.r * k, a.g * k, a.b * k, a.a * k};
    } else if constexpr (std::is_same_v<T, int>) {
        return static_cast<int>(std::lround(a * static_cast<double>(k)));
    } else if constexpr (std::is_same_v<T, double>) {
        return a * static_cast<double>(k);
    } else {
        return a * k;
    }
}

template <class T>
float Length(const T& v) {
    if constexpr (std::is_same_v<T, Color>) {
        return std::sqrt(v.r * v.r + v.g * v.g + v.b * v.b + v.a * v.a);
    } else if constexpr (std::is_arithmetic_v<T>) {
        return static_cast<float>(std::abs(v));
    } else {
        return glm::length(v);
    }
}

}  // namespace tween_math

// From a start to an end value. By default the start is what the target holds when the tween
// starts; `relative` makes the end an offset from it, and "from" mode runs from the given value
// back to what the target holds.
template <class T>
class ValueTrack final : public TweenTrack {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(const T&)>;

    ValueTrack(Getter getter, Setter setter, T end)
        : getter_(std::move(getter)), setter_(std::move(setter)), given_(end) {}

    void SetRelative(bool relative) override { relative_ = relative; }
    void SetFromMode(bool from) override { fromMode_ = from; }
    void SetStart(T start) {
        start_ = start;
        hasStart_ = true;
    }
    const T& Start() const { return start_; }
    const T& End() const { return end_; }

    void Capture() override {
        const T now = getter_();
        if (fromMode_) {
            start_ = relative_ ? tween_math::Plus(now, given_) : given_;
            end_ = now;
            return;
        }
        if (!hasStart_) start_ = now;
        end_ = relative_ ? tween_math::Plus(start_, given_) : given_;
    }

    void Apply(float factor, int steps) override {
        T value = factor == 1.0f   ? end_
                  : factor == 0.0f ? start_
                                   : tween_math::Lerp(start_, end_, factor);
        if (steps != 0) {
            value = tween_math::Plus(value, tween_math::Times(tween_math::Minus(end_, start_),
                                                              static_cast<float>(steps)));
        }
        setter_(value);
    }

    float Distance() const override { return tween_math::Length(tween_math::Minus(end_, start_)); }

private:
    Getter getter_;
    Setter setter_;
    T given_;
    T start_{};
    T end_{};
    bool relative_ = false;
    bool fromMode_ = false;
    bool hasStart_ = false;
};

// Turns a rotation the shortest way to its end orientation.
class RotationTrack final : public TweenTrack {
public:
    RotationTrack(std::function<glm::quat()> getter, std::function<void(const glm::quat&)> setter,
                  glm::vec3 endDegrees)
        : getter_(std::move(getter)), setter_(std::move(setter)), endDegrees_(endDegrees) {}

    void SetRelative(bool relative) override { relative_ = relative; }
    void Capture() override;
    void Apply(float factor, int steps) override;
    float Distance() const override;

private:
    std::function<glm::quat()> getter_;
    std::function<void(const glm::quat&)> setter_;
    glm::vec3 endDegrees_;
    glm::quat start_{1, 0, 0, 0};
    glm::quat end_{1, 0, 0, 0};
    bool relative_ = false;
};

// A swing out along `punch` and back, a little less each time, ending exactly where it began.
// `vibrato` is swings per second; `elasticity` (0 to 1) is how far each swing goes past the start.
template <class T>
class PunchTrack final : public TweenTrack {
public:
    PunchTrack(std::function<T()> getter, std::function<void(const T&)> setter, T punch,
               float duration, int vibrato, float elasticity)
        : getter_(std::move(getter)),
          setter_(std::move(setter)),
          punch_(punch),
          swings_(std::max(1, static_cast<int>(std::lround(vibrato * duration)))),
          elasticity_(std::clamp(elasticity, 0.0f, 1.0f)) {}

    void Capture() override { start_ = getter_(); }
    void Apply(float factor, int) override {
        if (factor <= 0.0f || factor >= 1.0f) {
            setter_(start_);
            return;
        }
        const float x = factor * static_cast<float>(swings_);
        const int swing = static_cast<int>(x);
        const float amplitude = 1.0f - static_cast<float>(swing) / static_cast<float>(swings_);
        const float side = swing % 2 == 0 ? 1.0f : -elasticity_;
        const float wave = std::sin(3.1415927f * (x - static_cast<float>(swing)));
        setter_(tween_math::Plus(start_, tween_math::Times(punch_, side * amplitude * wave)));
    }
    float Distance() const override { return tween_math::Length(punch_); }

private:
    std::function<T()> getter_;
    std::function<void(const T&)> setter_;
    T punch_;
    T start_{};
    int swings_;
    float elasticity_;
};

// Jolts in random directions of the plane, `vibrato` times a second, and settles where it began.
// The directions are drawn from the run's random numbers when the tween is made.
class ShakeTrack final : public TweenTrack {
public:
    ShakeTrack(std::function<glm::vec3()> getter, std::function<void(const glm::vec3&)> setter,
               Random& random, glm::vec3 strength, float duration, int vibrato, float randomness,
               bool fadeOut);

    void Capture() override { start_ = getter_(); }
    void Apply(float factor, int steps) override;
    float Distance() const override { return glm::length(strength_); }

private:
    std::function<glm::vec3()> getter_;
    std::function<void(const glm::vec3&)> setter_;
    glm::vec3 strength_;
    glm::vec3 start_{0.0f};
    std::vector<glm::vec3> offsets_;  // one more than the jolts; the first and last are zero
};

enum class PathType { Linear, CatmullRom };

// Through waypoints at an even speed. The start is where the target stands when the tween
// starts; a smooth path is a Catmull-Rom spline, measured in `resolution` pieces a segment.
class PathTrack final : public TweenTrack {
public:
    PathTrack(std::function<glm::vec3()> getter, std::function<void(const glm::vec3&)> setter,
              std::vector<glm::vec3> points, PathType type, int resolution);

    void Capture() override;
    void Apply(float factor, int steps) override;
    float Distance() const override { return length_; }
    int Waypoints() const override { return static_cast<int>(nodes_.size()); }
    float WaypointFactor(int index) const override;

    // The point a given distance along the path.
    glm::vec3 PointAt(float distance) const;

private:
    glm::vec3 SegmentPoint(size_t segment, float u) const;

    std::function<glm::vec3()> getter_;
    std::function<void(const glm::vec3&)> setter_;
    std::vector<glm::vec3> points_;
    std::vector<glm::vec3> nodes_;  // the start, then the points
    PathType type_;
    int resolution_;
    // Distance travelled at each measured piece's end: resolution_ entries a segment, plus one.
    std::vector<float> samples_;
    float length_ = 0.0f;
};

}  // namespace engine
