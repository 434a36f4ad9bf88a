// How each kind of value is computed from the end values and the factor, and the queue tweens
// that pass through a list of values: the factor range is cut into equal segments, one per pair of
// neighbouring values. A concrete tween supplies only its component and how it reads and writes.
#pragma once

#include "kit/tween/TweenBase.h"

#include "engine/core/Color.h"

#include <glm/glm.hpp>

#include <algorithm>
#include <vector>

namespace kit {
namespace detail {

// from * (1 - t) + to * t on every component, without clamping.
template <class T>
T Mix(const T& from, const T& to, float t) {
    if constexpr (std::is_same_v<T, engine::Color>) {
        const float keep = 1.0f - t;
        return {from.r * keep + to.r * t, from.g * keep + to.g * t, from.b * keep + to.b * t,
                from.a * keep + to.a * t};
    } else {
        return from * (1.0f - t) + to * t;
    }
}

}  // namespace detail

// Floats stay between From and To whatever the ease: the factor is clamped.
template <class U>
class TweenFloatBase : public TweenComponentBase<float, U> {
public:
    float Evaluate(float factor) override {
        const float f = std::clamp(factor, 0.0f, 1.0f);
        return this->from + (this->to - this->from) * f;
    }
    void SetFromNow() override { this->SetValue(this->from); }
    void SetToNow() override { this->SetValue(this->to); }
};

// Vectors and colours follow the factor beyond the ends, so overshooting eases overshoot.
template <class T, class U>
class TweenMixBase : public TweenComponentBase<T, U> {
public:
    T Evaluate(float factor) override { return detail::Mix(this->from, this->to, factor); }
    void SetFromNow() override { this->SetValue(this->from); }
    void SetToNow() override { this->SetValue(this->to); }
};

template <class U>
using TweenVector2Base = TweenMixBase<glm::vec2, U>;
template <class U>
using TweenVector3Base = TweenMixBase<glm::vec3, U>;
template <class U>
using TweenColorBase = TweenMixBase<engine::Color, U>;

template <class T, class U>
class TweenQueueBase : public TweenComponentBase<T, U> {
public:
    std::vector<T> params;

    // Chooses the segment of the factor, in the direction of play.
    virtual void CurrentRange(float factor) {
        const int n = static_cast<int>(params.size());
        if (n < 2) return;
        if (!this->IsPlayBackword()) {
            const int k = SegmentOf(factor, n);
            currentIndex_ = k;
            currentFrom_ = params[k];
            currentTo_ = params[k + 1];
        } else {
            const int k = SegmentOf(1.0f - factor, n);
            currentIndex_ = n - 1 - k;
            currentFrom_ = params[n - 1 - k];
            currentTo_ = params[n - 2 - k];
        }
    }
    // Where the factor lies inside its segment: 0 at its start, 1 at its end.
    virtual float CurrentFactor(float factor) {
        const int n = static_cast<int>(params.size());
        if (n < 2) return factor;
        const float g = this->IsPlayBackword() ? 1.0f - factor : factor;
        const float s = 1.0f / static_cast<float>(n - 1);
        return (g - static_cast<float>(SegmentOf(g, n)) * s) / s;
    }

    T Evaluate(float factor) override {
        CurrentRange(factor);
        const float l = CurrentFactor(factor);
        return detail::Mix(currentFrom_, currentTo_, l);
    }

    void OnStart() override {
        TweenComponentBase<T, U>::OnStart();
        if (params.size() < 2) {
            currentFrom_ = this->from;
            currentTo_ = this->to;
        }
    }

    int CurrentIndex() const { return currentIndex_; }
    const T& CurrentFrom() const { return currentFrom_; }
    const T& CurrentTo() const { return currentTo_; }

    template <class X>
    static void DescribeQueue(engine::Type<X>& type) {
        TweenComponentBase<T, U>::DescribeEvents(type);
        type.Field("Params", detail::MemberOf<X>(&TweenQueueBase::params), engine::Optional);
    }

protected:
    // Segment k takes k s < g <= (k + 1) s; the first also takes everything below, the last
    // everything above.
    static int SegmentOf(float g, int n) {
        const float s = 1.0f / static_cast<float>(n - 1);
        int k = 0;
        while (k < n - 2 && g > static_cast<float>(k + 1) * s) ++k;
        return k;
    }

    T currentFrom_ = detail::ZeroOf<T>();
    T currentTo_ = detail::ZeroOf<T>();
    int currentIndex_ = 0;
};

template <class U>
using TweenQueueFloatBase = TweenQueueBase<float, U>;
template <class U>
using TweenQueueVector2Base = TweenQueueBase<glm::vec2, U>;
template <class U>
using TweenQueueVector3Base = TweenQueueBase<glm::vec3, U>;
template <class U>
using TweenQueueColorBase = TweenQueueBase<engine::Color, U>;

}  // namespace kit
