// Geometry and easing over floats and 2D and 3D vectors. The vector forms apply the float form
// to each component; lerp is clamped to [start, end] unless said otherwise.
#pragma once

#include <glm/glm.hpp>

namespace foundation::MathfUtil {

glm::vec2 Abs(glm::vec2 v);
glm::vec3 Abs(glm::vec3 v);
float SqrDistance(glm::vec2 from, glm::vec2 to);
float SqrDistance(glm::vec3 from, glm::vec3 to);
// To the segment between the two points.
float DistancePoint2Line(glm::vec2 vector, glm::vec2 linePoint1, glm::vec2 linePoint2);
// To the infinite line through the two points.
float DistancePoint2Line(glm::vec3 vector, glm::vec3 linePoint1, glm::vec3 linePoint2);
// Degrees between the two directions.
float Angle(glm::vec3 vector1, glm::vec3 vector2);
// 1 when segments ab and cd cross, -1 when their lines cross outside a segment, 0 when there is
// no single crossing (degenerate cases are logged). The 3D form uses x and z.
int GetIntersection(glm::vec2 a, glm::vec2 b, glm::vec2 c, glm::vec2 d, glm::vec2& intersection);
int GetIntersection(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d, glm::vec3& intersection);
// Turned clockwise about center by angle degrees.
glm::vec2 Rotate(glm::vec2 orgin, glm::vec2 center, float angle);
// Whether vector lies in the band between line ab and the parallel through c, edges included.
bool IsInIntercept(glm::vec2 vector, glm::vec2 a, glm::vec2 b, glm::vec2 c);
// Whether vector lies inside triangle abc or on its edges: it is on the inner side of each edge.
bool IsInTriangle(glm::vec2 vector, glm::vec2 a, glm::vec2 b, glm::vec2 c);
// Each angle moved towards its target the shorter way round by at most delta degrees.
glm::vec2 MoveTowardsAngle(glm::vec2 from, glm::vec2 to, float delta);
glm::vec3 MoveTowardsAngle(glm::vec3 from, glm::vec3 to, float delta);

float Hermite(float start, float end, float delta);
glm::vec2 Hermite(glm::vec2 start, glm::vec2 end, float delta);
glm::vec3 Hermite(glm::vec3 start, glm::vec3 end, float delta);
float Sinerp(float start, float end, float delta);
glm::vec2 Sinerp(glm::vec2 start, glm::vec2 end, float delta);
glm::vec3 Sinerp(glm::vec3 start, glm::vec3 end, float delta);
float Coserp(float start, float end, float delta);
glm::vec2 Coserp(glm::vec2 start, glm::vec2 end, float delta);
glm::vec3 Coserp(glm::vec3 start, glm::vec3 end, float delta);
// Overshoots and settles; not clamped afterwards.
float Berp(float start, float end, float delta);
glm::vec2 Berp(glm::vec2 start, glm::vec2 end, float delta);
glm::vec3 Berp(glm::vec3 start, glm::vec3 end, float delta);
float SmoothStep(float x, float min, float max);
glm::vec2 SmoothStep(glm::vec2 x, float min, float max);
glm::vec3 SmoothStep(glm::vec3 x, float min, float max);
glm::vec3 NearestPoint(glm::vec3 lineStart, glm::vec3 lineEnd, glm::vec3 point);
// On the segment only.
glm::vec3 NearestPointStrict(glm::vec3 lineStart, glm::vec3 lineEnd, glm::vec3 point);
float Bounce(float x);
glm::vec2 Bounce(glm::vec2 x);
glm::vec3 Bounce(glm::vec3 x);
bool Approx(float val, float about, float range);
bool Approx(glm::vec3 val, glm::vec3 about, float range);
// Angles in degrees, the shorter way round, not clamped.
float Clerp(float start, float end, float delta);
glm::vec3 Clerp(glm::vec3 start, glm::vec3 end, float delta);

}  // namespace foundation::MathfUtil
