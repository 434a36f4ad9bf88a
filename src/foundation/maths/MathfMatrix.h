// A small 4x4 float matrix for moving, turning and scaling 3D points, stored column by column:
// the element in row r and column c is m[c * 4 + r], and the translation sits in m[12..14].
#pragma once

#include <glm/glm.hpp>

#include <array>

namespace foundation {

class MathfMatrix {
public:
    std::array<float, 16> m{};

    MathfMatrix() { LoadIdentity(); }
    void LoadIdentity();

    static MathfMatrix Translate(float x, float y, float z);
    // Degrees about each axis; below 1e-6 degrees the identity.
    static MathfMatrix RotateX(float degree);
    static MathfMatrix RotateY(float degree);
    static MathfMatrix RotateZ(float degree);
    static MathfMatrix Scale(float _In);
    static MathfMatrix Scale3D(float x, float y, float z);

    // The fourth row is ignored.
    glm::vec3 TransformVector(glm::vec3 v) const;
};

glm::vec3 operator*(const MathfMatrix& a, glm::vec3 v);
MathfMatrix operator*(const MathfMatrix& a, const MathfMatrix& b);

}  // namespace foundation
