// The uniform Catmull-Rom spline that smooth paths use: the engine's path tweens, the UI kit's
// curve tween and the kit's curves drawn into textures all evaluate their segments here.
#pragma once

#include <cstddef>
#include <span>

namespace engine::Spline {

// The point between p1 (t = 0) and p2 (t = 1), with tangents (p2 - p0) / 2 and (p3 - p1) / 2.
template <class V>
V CatmullRom(const V& p0, const V& p1, const V& p2, const V& p3, float t) {
    const V a = (p2 - p0) * 0.5f;
    const V b = 3.0f * (p2 - p1) - (p3 - p1) * 0.5f - (p2 - p0);
    const V c = -2.0f * (p2 - p1) + (p3 - p1) * 0.5f + (p2 - p0) * 0.5f;
    return p1 + a * t + b * (t * t) + c * (t * t * t);
}

// The point of segment `segment` (from points[segment] to points[segment + 1]) at t. A missing
// neighbour at either end is the reflection of the segment's far point, so the path leaves and
// arrives straight. Past the last segment the answer is the last point.
template <class V>
V SegmentPoint(std::span<const V> points, size_t segment, float t) {
    const size_t n = points.size();
    if (segment + 2 > n) return points[n - 1];
    const V& p1 = points[segment];
    const V& p2 = points[segment + 1];
    const V p0 = segment > 0 ? points[segment - 1] : 2.0f * p1 - p2;
    const V p3 = segment + 2 < n ? points[segment + 2] : 2.0f * p2 - p1;
    return CatmullRom(p0, p1, p2, p3, t);
}

}  // namespace engine::Spline
