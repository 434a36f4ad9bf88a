/*
 * Builds elementary transforms and combines them. Each factory starts from the identity that the
 * constructor loads and overwrites just the elements it needs. Products apply right to left: (a *
 * b) * v moves v by b first, then by a.
 */
#include "foundation/maths/MathfMatrix.h"

#include <cmath>

namespace foundation {

namespace {
constexpr float DegreesToRadians = 0.017453292f;
constexpr float SmallestAngle = 1e-6f;
}  // namespace

void MathfMatrix::LoadIdentity() {
    m = {};
    m[0] = m[5] = m[10] = m[15] = 1.0f;
}

MathfMatrix MathfMatrix::Translate(float x, float y, float z) {
    MathfMatrix r;
    r.m[12] = x;
    r.m[13] = y;
    r.m[14] = z;
    return r;
}

// Turns +y towards +z: at 90 degrees (0, 1, 0) becomes (0, 0, 1).
MathfMatrix MathfMatrix::RotateX(float degree) {
    MathfMatrix r;
    if (std::fabs(degree) < SmallestAngle) return r;
    const float c = std::cos(degree * DegreesToRadians), s = std::sin(degree * DegreesToRadians);
    r.m[5] = c;
    r.m[6] = s;
    r.m[9] = -s;
    r.m[10] = c;
    return r;
}

// Turns +z towards +x, which is why the signs of s are swapped compared with the other two axes.
MathfMatrix MathfMatrix::RotateY(float degree) {
    MathfMatrix r;
    if (std::fabs(degree) < SmallestAngle) return r;
    const float c = std::cos(degree * DegreesToRadians), s = std::sin(degree * DegreesToRadians);
    r.m[0] = c;
    r.m[2] = -s;
    r.m[8] = s;
    r.m[10] = c;
    return r;
}

MathfMatrix MathfMatrix::RotateZ(float degree) {
    MathfMatrix r;
    if (std::fabs(degree) < SmallestAngle) return r;
    const float c = std::cos(degree * DegreesToRadians), s = std::sin(degree * DegreesToRadians);
    r.m[0] = c;
    r.m[1] = s;
    r.m[4] = -s;
    r.m[5] = c;
    return r;
}

MathfMatrix MathfMatrix::Scale(float _In) { return Scale3D(_In, _In, _In); }

MathfMatrix MathfMatrix::Scale3D(float x, float y, float z) {
    MathfMatrix r;
    r.m[0] = x;
    r.m[5] = y;
    r.m[10] = z;
    return r;
}

// Treats v as a point with w = 1, so the translation is added; a direction passed here would be
// shifted too.
glm::vec3 MathfMatrix::TransformVector(glm::vec3 v) const {
    return {v.x * m[0] + v.y * m[4] + v.z * m[8] + m[12],
            v.x * m[1] + v.y * m[5] + v.z * m[9] + m[13],
            v.x * m[2] + v.y * m[6] + v.z * m[10] + m[14]};
}

glm::vec3 operator*(const MathfMatrix& a, glm::vec3 v) { return a.TransformVector(v); }

// Order matters: Translate(1, 0, 0) * Scale(2) takes (1, 0, 0) to (3, 0, 0), while the reverse
// order gives (4, 0, 0).
MathfMatrix operator*(const MathfMatrix& a, const MathfMatrix& b) {
    MathfMatrix r;
    for (int c = 0; c < 4; ++c) {
        for (int row = 0; row < 4; ++row) {
            float sum = 0.0f;
            for (int k = 0; k < 4; ++k) sum += a.m[k * 4 + row] * b.m[c * 4 + k];
            r.m[c * 4 + row] = sum;
        }
    }
    return r;
}

}  // namespace foundation
