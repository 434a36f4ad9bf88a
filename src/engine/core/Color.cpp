/*
 * Converts colours between hex text, float channels and packed premultiplied bytes.
 */
#include "engine/core/Color.h"

#include <algorithm>
#include <charconv>

namespace engine {

std::optional<Color> Color::FromHex(std::string_view hex) {
    if (hex.empty() || hex[0] != '#' || (hex.size() != 7 && hex.size() != 9)) return std::nullopt;
    uint32_t value = 0;
    auto [end, error] = std::from_chars(hex.data() + 1, hex.data() + hex.size(), value, 16);
    // The end check refuses text that is only partly hex, such as "#12345G".
    if (error != std::errc() || end != hex.data() + hex.size()) return std::nullopt;
    // Adds an opaque alpha: FF8000 becomes FF8000FF.
    if (hex.size() == 7) value = (value << 8) | 0xFFu;
    return FromBytes(static_cast<uint8_t>(value >> 24), static_cast<uint8_t>(value >> 16),
                     static_cast<uint8_t>(value >> 8), static_cast<uint8_t>(value));
}

uint32_t Color::PremultipliedRgba() const {
    auto byte = [](float v) {
        // Adding 0.5 rounds to the nearest byte, so 0.5 gives 128. Clamping keeps a channel from
        // spilling into its neighbour.
        return static_cast<uint32_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
    };
    const float alpha = std::clamp(a, 0.0f, 1.0f);
    return byte(r * alpha) | (byte(g * alpha) << 8) | (byte(b * alpha) << 16) | (byte(alpha) << 24);
}

}  // namespace engine
