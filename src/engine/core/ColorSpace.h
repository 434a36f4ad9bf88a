// Colour conversions that several helpers share: hue, saturation and value, and the eight-digit
// colour text of rich-text tags. The foundation's colour helpers and the UI kit's both use these.
#pragma once

#include "engine/core/Color.h"

#include <string>

namespace engine {

// Each of hue (a fraction of a full turn), saturation and value in 0..1.
struct Hsv {
    float h = 0.0f;
    float s = 0.0f;
    float v = 0.0f;
};

namespace ColorSpace {

// The hexcone conversion; grey has hue 0 and saturation 0.
Hsv ToHsv(const Color& color);
Color FromHsv(const Hsv& hsv, float alpha = 1.0f);

// One channel as a byte: the channel times 255, cut towards zero (0.5 gives 127, not 128).
int TruncatedByte(float channel);
// "#" and red, green, blue (and alpha) as truncated bytes in lower-case hex: #ffea04ff.
std::string HtmlDigits(const Color& color, bool withAlpha = true);

}  // namespace ColorSpace
}  // namespace engine
