// The size the game is laid out for, in design pixels. It is fitted to any window without
// stretching; world units are design pixels with the origin at the centre and y up.
#pragma once

#include <glm/glm.hpp>

namespace engine {

inline constexpr glm::vec2 DesignSize{1080.0f, 1920.0f};

}  // namespace engine
