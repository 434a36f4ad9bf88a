// Colour arithmetic of the kit; colours are straight RGBA floats in 0..1.
#pragma once

#include "engine/core/Color.h"

#include <string>

namespace kit::ColorUtil {

// Moves hue, saturation and value towards `to` by at most delta each (the hue does not wrap);
// the result is opaque.
engine::Color LerpHsv(const engine::Color& from, const engine::Color& to, float delta);
engine::Color MoveTowards(const engine::Color& from, const engine::Color& to, float delta);
engine::Color MiddleColor(const engine::Color& color1, const engine::Color& color2);
engine::Color ComplementaryColour(const engine::Color& color, bool inserveAlpha);
float GrayLevel(const engine::Color& color);
// Each channel between the smaller and the larger of the bounds' channels.
engine::Color Clamp(const engine::Color& value, const engine::Color& from, const engine::Color& to);
// "#rrggbbaa", each channel times 255 cut to a whole number.
std::string ColorToHtml(const engine::Color& color);

}  // namespace kit::ColorUtil
