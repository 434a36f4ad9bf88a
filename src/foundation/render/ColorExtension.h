// Colour channels, a packed number, hue, saturation and value, and HTML colour texts; the named
// colours of ColorEnum. Setters take the colour by value and return the new one.
#pragma once

#include "engine/core/Color.h"

#include <string>
#include <string_view>

namespace foundation {

namespace ColorExtension {

// The channel clamped to [0, 1].
engine::Color SetR(engine::Color color, float value);
engine::Color SetG(engine::Color color, float value);
engine::Color SetB(engine::Color color, float value);
engine::Color SetA(engine::Color color, float value);
// r x 65025 + g x 255 + b with each channel times 255 cut towards zero: base 255, alpha left out.
int GetRgbValue(engine::Color color);
// Hue as a fraction of a turn.
float GetH(engine::Color color);
float GetS(engine::Color color);
float GetV(engine::Color color);
// "#" and lower-case hexadecimal bytes, at least two digits each.
std::string GetHtmlRgb(engine::Color color);
std::string GetHtmlRgba(engine::Color color);
// Alpha is kept.
engine::Color SetH(engine::Color color, float h);
engine::Color SetS(engine::Color color, float s);
engine::Color SetV(engine::Color color, float v);
engine::Color SetHsv(engine::Color color, float h, float s, float v);
// Every "#" removed, then red, green and blue from characters 0-1, 2-3 and 4-5; alpha kept.
// std::invalid_argument for fewer than six characters or ones that are not hexadecimal.
engine::Color SetHtml(engine::Color color, std::string_view html);

}  // namespace ColorExtension

enum class ColorEnum { Black, Blue, Cyan, Gray, Green, Grey, Magenta, Red, White, Yellow };

namespace ColorEx {
// Fully transparent black for a value outside the enumeration.
engine::Color GetColorByEnum(ColorEnum value);
}  // namespace ColorEx

}  // namespace foundation
