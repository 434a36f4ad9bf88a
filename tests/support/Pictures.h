// Reading a rendered picture back: the pixel under a design point, and colours compared within a
// tolerance and shown in failure messages.
#pragma once

#include "engine/core/Color.h"
#include "engine/core/DesignSize.h"
#include "engine/render/Texture.h"

#include <glm/glm.hpp>

#include <cmath>
#include <memory>
#include <string>

namespace test {

struct Picture {
    std::shared_ptr<engine::Texture> texture;
    // The pixel under a design point (origin at the centre, y up).
    engine::Color At(glm::vec2 design) const {
        const float s = texture->Width() / engine::DesignSize.x;
        return texture->GetPixel(static_cast<int>(texture->Width() / 2 + design.x * s),
                                 static_cast<int>(texture->Height() / 2 + design.y * s));
    }
};

// Alike in red, green and blue; alpha is not compared.
inline bool Near(const engine::Color& a, const engine::Color& b, float tolerance = 0.08f) {
    return std::fabs(a.r - b.r) < tolerance && std::fabs(a.g - b.g) < tolerance &&
           std::fabs(a.b - b.b) < tolerance;
}

inline std::string Show(const engine::Color& c) {
    return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) +
           ", " + std::to_string(c.a) + ")";
}

}  // namespace test
