/*
 * Turns the play factor into a world position on a smooth path through the points and writes it to
 * the target. TweenUpdate advances the factor, then Evaluate must call CurrentRange before
 * CaculateCurrentValue, because the segment index passes between them in currentIndex_. Unlike the
 * base queue, both steps use the factor directly and ignore the direction of play.
 */
#include "kit/tween/TweenCurve.h"

#include "engine/tween/Spline.h"

#include <cmath>
#include <span>

namespace kit {

void TweenCurve::Describe(engine::Type<TweenCurve>& type) {
    type.Base<TweenBase>();
    DescribeQueue(type);
    type.Field("WorldSpace", &TweenCurve::worldSpace, engine::Optional);
}

void TweenCurve::CurrentRange(float factor) {
    const int n = static_cast<int>(params.size());
    if (n < 2) return;
    const float s = 1.0f / static_cast<float>(n - 1);
    const int index = static_cast<int>(factor / s);
    // With three points s is 0.5, so factor 0.75 gives index 1. Factor 1 can give n - 1, which has
    // no segment and is handled as the last point.
    currentIndex_ = index < 0 ? 0 : index;
}

float TweenCurve::CurrentFactor(float factor) {
    const int n = static_cast<int>(params.size());
    if (n < 2) return factor;
    // Taken before the loop, which would wrap 1 round to a segment's start. If the index rounds
    // down to the last segment, the path still ends on the last point.
    if (std::fabs(static_cast<double>(factor) - 1.0) < 1e-6) return 1.0f;
    const float s = 1.0f / static_cast<float>(n - 1);
    // A factor on a boundary starts the later segment.
    while (factor >= s) factor -= s;
    return factor / s;
}

glm::vec3 TweenCurve::CaculateCurrentValue(int index, float factor) const {
    const int n = static_cast<int>(params.size());
    engine::SceneObject* parent = worldSpace ? nullptr : Object().Parent();
    auto toWorld = [parent](glm::vec3 p) {
        return parent ? parent->Transform().TransformPoint(p) : p;
    };
    // A single point also comes here, since index 0 exceeds n - 2 = -1. An empty list would read
    // before the first element, so TweenUpdate returns early.
    if (index > n - 2) return toWorld(params[static_cast<size_t>(n - 1)]);
    if (!parent) {
        return engine::Spline::SegmentPoint(std::span<const glm::vec3>(params),
                                            static_cast<size_t>(index), factor);
    }
    // The neighbours are found in the parent's space and carried into the world together.
    const size_t k = static_cast<size_t>(index);
    const glm::vec3 p1 = params[k];
    const glm::vec3 p2 = params[k + 1];
    const glm::vec3 p0 = k > 0 ? params[k - 1] : 2.0f * p1 - p2;
    const glm::vec3 p3 = k + 2 < params.size() ? params[k + 2] : 2.0f * p2 - p1;
    return engine::Spline::CatmullRom(toWorld(p0), toWorld(p1), toWorld(p2), toWorld(p3), factor);
}

glm::vec3 TweenCurve::Evaluate(float factor) {
    CurrentRange(factor);
    const float l = CurrentFactor(factor);
    return CaculateCurrentValue(currentIndex_, l);
}

void TweenCurve::TweenUpdate() {
    Factor();
    if (params.empty()) return;  // one point keeps the target there; none writes nothing
    SetValue(Evaluate(NowFactor()));
}

void TweenCurve::SetValue(glm::vec3 value) { Target()->Transform().SetPosition(value); }

void TweenCurve::InsertPos() { params.push_back(Object().Transform().Position()); }

}  // namespace kit
