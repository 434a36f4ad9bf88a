// How a quad is painted: as it is, in grey (locked buttons, closed tabs) or added to what is
// below (glows, sparkles). Every mode blends premultiplied colour.
#pragma once

#include <cstdint>

namespace engine {

enum class Material : uint8_t { Normal, Grey, Additive };

}  // namespace engine
