/*
 * Converts colours to and from hue, saturation and value, with hue as a fraction of a full turn,
 * and writes them as hex text. Bytes for the text are cut off, not rounded as in
 * Color::PremultipliedRgba.
 */
#include "engine/core/ColorSpace.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace engine::ColorSpace {

Hsv ToHsv(const Color& color) {
    const float max = std::max({color.r, color.g, color.b});
    const float min = std::min({color.r, color.g, color.b});
    const float range = max - min;
    Hsv hsv;
    hsv.v = max;
    hsv.s = max > 0.0f ? range / max : 0.0f;
    // Greys, black included, have no hue: it stays at its default, and the divisions by range
    // below are avoided.
    if (range <= 0.0f) return hsv;
    float sixths = 0.0f;
    if (max == color.r) {
        sixths = (color.g - color.b) / range;
    } else if (max == color.g) {
        sixths = 2.0f + (color.b - color.r) / range;
    } else {
        sixths = 4.0f + (color.r - color.g) / range;
    }
    hsv.h = sixths / 6.0f;
    // Reds leaning to blue come out negative: (1, 0, 0.5) gives -0.5 sixths, about -0.083, which
    // wraps to 0.917.
    if (hsv.h < 0.0f) hsv.h += 1.0f;
    return hsv;
}

Color FromHsv(const Hsv& hsv, float alpha) {
    // Any whole turns are dropped, so hues of 1.25 and -0.75 both act as 0.25.
    const float h = (hsv.h - std::floor(hsv.h)) * 6.0f;
    // A tiny negative hue can round to a full 6.0 above; the remainder brings it back to sector 0.
    const int sector = static_cast<int>(h) % 6;
    const float f = h - std::floor(h);
    const float p = hsv.v * (1.0f - hsv.s);
    const float q = hsv.v * (1.0f - hsv.s * f);
    const float t = hsv.v * (1.0f - hsv.s * (1.0f - f));
    switch (sector) {
        case 0:
            return {hsv.v, t, p, alpha};
        case 1:
            return {q, hsv.v, p, alpha};
        case 2:
            return {p, hsv.v, t, alpha};
        case 3:
            return {p, q, hsv.v, alpha};
        case 4:
            return {t, p, hsv.v, alpha};
        default:
            return {hsv.v, p, q, alpha};
    }
}

// Drops the fraction: 0.5 gives 127.5 and so 127.
int TruncatedByte(float channel) { return static_cast<int>(channel * 255.0f); }

std::string HtmlDigits(const Color& color, bool withAlpha) {
    auto text = fmt::format("#{:02x}{:02x}{:02x}", TruncatedByte(color.r), TruncatedByte(color.g),
                            TruncatedByte(color.b));
    if (withAlpha) text += fmt::format("{:02x}", TruncatedByte(color.a));
    return text;
}

}  // namespace engine::ColorSpace
