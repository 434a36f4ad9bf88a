/*
 * Stateless geometry and easing functions. The scalar forms hold the arithmetic, and most vector
 * forms run them on each component, through Each or by hand. The easing functions reshape delta
 * into a weight and blend start and end with it. Comparisons against Epsilon pick out coinciding
 * points and parallel lines before anything is divided by a near-zero value.
 */
#include "foundation/maths/MathfUtil.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace foundation::MathfUtil {

namespace {

constexpr float Epsilon = 1e-6f;
constexpr float Pi = std::numbers::pi_v<float>;
constexpr float RadiansToDegrees = 57.29578f;

// Clamps the weight it is given, which for the easing functions is the shaped value and not delta
// itself.
float Lerp(float a, float b, float w) { return a + (b - a) * std::clamp(w, 0.0f, 1.0f); }

template <class V, class F>
V Each(V start, V end, F f) {
    V out;
    for (int i = 0; i < V::length(); ++i) out[i] = f(start[i], end[i]);
    return out;
}

// The signed difference from current to target in (-180, 180].
float DeltaAngle(float current, float target) {
    // fmod leaves d strictly between -360 and 360, so one correction by a full turn is enough.
    // From 350 to 10, d is -340 and becomes 20.
    float d = std::fmod(target - current, 360.0f);
    if (d > 180.0f) d -= 360.0f;
    if (d <= -180.0f) d += 360.0f;
    return d;
}

// A target nearer than delta is returned as it stands; otherwise the sum is not wrapped. From 350
// to 10, a delta of 30 gives 10, a delta of 5 gives 355 and a delta of 15 gives 365.
float MoveTowardsAngle(float from, float to, float delta) {
    const float d = DeltaAngle(from, to);
    if (-delta < d && d < delta) return to;
    return from + std::clamp(d, -delta, delta);
}

// A number that is the same for all points on one parallel to ab: the y-intercept, or x itself for
// a vertical ab and y for a horizontal one. The vertical case must come first, since the slope
// divides by a.x - b.x.
float Measure(glm::vec2 p, glm::vec2 a, glm::vec2 b) {
    if (std::fabs(a.x - b.x) < Epsilon) return p.x;
    if (std::fabs(a.y - b.y) < Epsilon) return p.y;
    const float k = (a.y - b.y) / (a.x - b.x);
    return p.y - k * p.x;
}

// Positive when b lies to the left of the ray from o through a, negative to the right, zero on the
// line.
float Cross(glm::vec2 o, glm::vec2 a, glm::vec2 b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

}  // namespace

glm::vec2 Abs(glm::vec2 v) { return glm::abs(v); }
glm::vec3 Abs(glm::vec3 v) { return glm::abs(v); }
float SqrDistance(glm::vec2 from, glm::vec2 to) { return glm::dot(to - from, to - from); }
float SqrDistance(glm::vec3 from, glm::vec3 to) { return glm::dot(to - from, to - from); }

float DistancePoint2Line(glm::vec2 vector, glm::vec2 linePoint1, glm::vec2 linePoint2) {
    const float d = glm::length(linePoint1 - linePoint2);
    const float d1 = glm::length(linePoint1 - vector);
    const float d2 = glm::length(linePoint2 - vector);
    if (d1 <= Epsilon || d2 <= Epsilon) return 0.0f;
    if (d <= Epsilon) return d1;
    // By Pythagoras, the angle at linePoint1 is right or obtuse here, so the perpendicular misses
    // the inside of the segment and that end is the nearest point. The next line does the same for
    // linePoint2.
    if (d2 * d2 >= d * d + d1 * d1) return d1;
    if (d1 * d1 >= d * d + d2 * d2) return d2;
    // Heron's formula gives the triangle's area, and the height over the segment is twice the area
    // over d. For sides 8, 5 and 5, s is 9, the area 12 and the distance 3.
    const float s = (d + d1 + d2) / 2.0f;
    const float area = std::sqrt(s * (s - d) * (s - d1) * (s - d2));
    return 2.0f * area / d;
}

// q is the part of p along the line, so the distance follows from Pythagoras. The two line points
// must differ, because the squared length of line is a divisor.
float DistancePoint2Line(glm::vec3 vector, glm::vec3 linePoint1, glm::vec3 linePoint2) {
    const glm::vec3 p = vector - linePoint1;
    const glm::vec3 line = linePoint2 - linePoint1;
    const glm::vec3 q = line * (glm::dot(p, line) / glm::dot(line, line));
    return std::sqrt(glm::dot(p, p) - glm::dot(q, q));
}

float Angle(glm::vec3 vector1, glm::vec3 vector2) {
    // Rounding can push the cosine just past 1 or -1, where acos would give NaN.
    const float cos = glm::dot(glm::normalize(vector1), glm::normalize(vector2));
    return std::acos(std::clamp(cos, -1.0f, 1.0f)) * RadiansToDegrees;
}

int GetIntersection(glm::vec2 a, glm::vec2 b, glm::vec2 c, glm::vec2 d, glm::vec2& intersection) {
    if (std::fabs(b.x - a.x) + std::fabs(b.y - a.y) + std::fabs(d.x - c.x) + std::fabs(d.y - c.y) <
        Epsilon) {
        engine::Log::Error("{}", std::fabs(c.x - a.x) < Epsilon
                                     ? "ABCD是同一个点！"
                                     : "AB是一个点，CD是一个点，且AC不同！");
        return 0;
    }
    if (std::fabs(b.y - a.y) + std::fabs(b.x - a.x) < Epsilon) {
        const bool on = std::fabs((a.x - d.x) * (c.y - d.y) - (a.y - d.y) * (c.x - d.x)) < Epsilon;
        engine::Log::Error("{}",
                           on ? "A、B是一个点，且在CD线段上！" : "A、B是一个点，且不在CD线段上！");
        return 0;
    }
    // No return is needed for equal c and d: u and w are then zero, which makes den zero, and the
    // parallel test below returns 0.
    if (std::fabs(d.y - c.y) + std::fabs(d.x - c.x) < Epsilon) {
        const bool on = std::fabs((a.y - b.y) * (d.x - b.x) - (a.x - b.x) * (d.y - b.y)) < Epsilon;
        engine::Log::Error("{}",
                           on ? "C、D是一个点，且在AB线段上！" : "C、D是一个点，且不在AB线段上！");
    }
    const float p = b.y - a.y, q = b.x - a.x, u = c.x - d.x, w = c.y - d.y;
    const float den = p * u - q * w;
    if (std::fabs(den) < Epsilon) return 0;
    // Solves both line equations at once. For a (0, 0), b (2, 2), c (0, 2) and d (2, 0), den is -8
    // and both x and y come out as 1.
    const float x = (a.x * p * u + (c.y - a.y) * q * u - c.x * q * w) / den;
    const float y = (a.y * q * w + (c.x - a.x) * p * w - c.y * p * u) / (q * w - p * u);
    intersection = {x, y};
    // Each product is zero or negative when the coordinate lies between the two ends, so touching
    // at an end counts as crossing. The point is stored for -1 as well.
    const bool inside = (x - a.x) * (x - b.x) <= 0 && (x - c.x) * (x - d.x) <= 0 &&
                        (y - a.y) * (y - b.y) <= 0 && (y - c.y) * (y - d.y) <= 0;
    return inside ? 1 : -1;
}

int GetIntersection(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d, glm::vec3& intersection) {
    glm::vec2 flat{};
    const int result = GetIntersection(glm::vec2(a.x, a.z), glm::vec2(b.x, b.z),
                                       glm::vec2(c.x, c.z), glm::vec2(d.x, d.z), flat);
    // y is set to 0, not interpolated; on a result of 0 the caller's value stays as it was.
    if (result != 0) intersection = {flat.x, 0.0f, flat.y};
    return result;
}

glm::vec2 Rotate(glm::vec2 orgin, glm::vec2 center, float angle) {
    if (glm::dot(orgin - center, orgin - center) < 1e-10f) return orgin;
    const float dx = orgin.x - center.x, dy = orgin.y - center.y;
    const float r = std::sqrt(dx * dx + dy * dy);
    float theta = std::atan(dy / dx);
    // atan covers just the right half plane, so these lines bring theta into the quadrant of (dx,
    // dy); a horizontal offset is then settled by the sign of dx.
    if (theta < 0 && dy > 0) theta += Pi;
    if (theta > 0 && dy < 0) theta += Pi;
    if (dy < 0 && theta < 0) theta += 2 * Pi;
    if (std::fabs(dy) < Epsilon) theta = dx > 0 ? 0.0f : Pi;
    // Subtracting makes the turn clockwise: (1, 0) about the origin by 90 degrees becomes (0, -1).
    theta -= angle * 2 * Pi / 360.0f;
    const glm::vec2 turned{center.x + r * std::cos(theta), center.y + r * std::sin(theta)};
    return std::isfinite(turned.x) && std::isfinite(turned.y) ? turned : glm::vec2(0.0f);
}

bool IsInIntercept(glm::vec2 vector, glm::vec2 a, glm::vec2 b, glm::vec2 c) {
    const float v = Measure(vector, a, b), ma = Measure(a, a, b), mc = Measure(c, a, b);
    return std::min(ma, mc) <= v && v <= std::max(ma, mc);
}

// Mixed signs mean the point is outside. Accepting all of either sign makes the winding of abc
// irrelevant, and a zero, on an edge's line, counts for neither.
bool IsInTriangle(glm::vec2 vector, glm::vec2 a, glm::vec2 b, glm::vec2 c) {
    const float ab = Cross(a, b, vector), bc = Cross(b, c, vector), ca = Cross(c, a, vector);
    const bool anyNegative = ab < 0 || bc < 0 || ca < 0;
    const bool anyPositive = ab > 0 || bc > 0 || ca > 0;
    return !(anyNegative && anyPositive);
}

glm::vec2 MoveTowardsAngle(glm::vec2 from, glm::vec2 to, float delta) {
    return Each(from, to, [delta](float f, float t) { return MoveTowardsAngle(f, t, delta); });
}
glm::vec3 MoveTowardsAngle(glm::vec3 from, glm::vec3 to, float delta) {
    return Each(from, to, [delta](float f, float t) { return MoveTowardsAngle(f, t, delta); });
}

float Hermite(float start, float end, float delta) {
    return Lerp(start, end, delta * delta * (3.0f - 2.0f * delta));
}
float Sinerp(float start, float end, float delta) {
    return Lerp(start, end, std::sin(delta * Pi * 0.5f));
}
float Coserp(float start, float end, float delta) {
    return Lerp(start, end, 1.0f - std::cos(delta * Pi * 0.5f));
}
// delta is clamped before shaping because pow of a negative 1 - t would give NaN. The shaped
// weight may exceed 1 on the way but is exactly 1 at t = 1.
float Berp(float start, float end, float delta) {
    const float t = std::clamp(delta, 0.0f, 1.0f);
    const float shaped =
        (t + std::sin(t * Pi * (0.2f + 2.5f * t * t * t)) * std::pow(1.0f - t, 2.2f)) *
        (1.0f + 1.2f * (1.0f - t));
    return start + (end - start) * shaped;
}
// Returns a weight from 0 to 1, not a value between min and max: x = 5 in 0 to 20 gives 0.15625.
// min must be below max.
float SmoothStep(float x, float min, float max) {
    const float u = (std::clamp(x, min, max) - min) / (max - min);
    return 3.0f * u * u - 2.0f * u * u * u;
}
float Bounce(float x) { return std::fabs(std::sin(6.28f * (x + 1.0f) * (x + 1.0f)) * (1.0f - x)); }

// Defines the 2D and 3D overloads of an easing function; the inner call gets floats and so
// resolves to the scalar form.
#define SNACK_EACH(Name)                                                                  \
    glm::vec2 Name(glm::vec2 start, glm::vec2 end, float delta) {                         \
        return Each(start, end, [delta](float s, float e) { return Name(s, e, delta); }); \
    }                                                                                     \
    glm::vec3 Name(glm::vec3 start, glm::vec3 end, float delta) {                         \
        return Each(start, end, [delta](float s, float e) { return Name(s, e, delta); }); \
    }
SNACK_EACH(Hermite)
SNACK_EACH(Sinerp)
SNACK_EACH(Coserp)
SNACK_EACH(Berp)
#undef SNACK_EACH

glm::vec2 SmoothStep(glm::vec2 x, float min, float max) {
    return {SmoothStep(x.x, min, max), SmoothStep(x.y, min, max)};
}
glm::vec3 SmoothStep(glm::vec3 x, float min, float max) {
    return {SmoothStep(x.x, min, max), SmoothStep(x.y, min, max), SmoothStep(x.z, min, max)};
}
glm::vec2 Bounce(glm::vec2 x) { return {Bounce(x.x), Bounce(x.y)}; }
glm::vec3 Bounce(glm::vec3 x) { return {Bounce(x.x), Bounce(x.y), Bounce(x.z)}; }

// The projection may fall beyond either end. The ends must differ, or there is no direction to
// normalize.
glm::vec3 NearestPoint(glm::vec3 lineStart, glm::vec3 lineEnd, glm::vec3 point) {
    const glm::vec3 n = glm::normalize(lineEnd - lineStart);
    return lineStart + n * glm::dot(point - lineStart, n);
}

glm::vec3 NearestPointStrict(glm::vec3 lineStart, glm::vec3 lineEnd, glm::vec3 point) {
    const glm::vec3 line = lineEnd - lineStart;
    const glm::vec3 n = glm::normalize(line);
    return lineStart + n * std::clamp(glm::dot(point - lineStart, n), 0.0f, glm::length(line));
}

bool Approx(float val, float about, float range) { return std::fabs(val - about) < range; }
bool Approx(glm::vec3 val, glm::vec3 about, float range) {
    return glm::dot(val - about, val - about) < range * range;
}

// Past half a turn it goes through the 0/360 seam, and the result is not wrapped: from 350 to 10
// at 0.5 it returns 360.
float Clerp(float start, float end, float delta) {
    const float d = end - start;
    if (d < -180.0f) return start + (360.0f - start + end) * delta;
    if (d > 180.0f) return start - (360.0f - end + start) * delta;
    return start + d * delta;
}
glm::vec3 Clerp(glm::vec3 start, glm::vec3 end, float delta) {
    return Each(start, end, [delta](float s, float e) { return Clerp(s, e, delta); });
}

}  // namespace foundation::MathfUtil
