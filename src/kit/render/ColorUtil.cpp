/*
 * Does per-channel colour arithmetic with no shared state; the moving and clamping functions send
 * each channel through Toward or Between, and ColorSpace does the HSV and HTML conversions.
 */
#include "kit/render/ColorUtil.h"

#include "engine/core/ColorSpace.h"

#include <algorithm>

namespace kit::ColorUtil {
namespace {

float Toward(float from, float to, float delta) {
    if (to > from) return std::min(from + delta, to);
    return std::max(from - delta, to);
}

// std::clamp needs its low bound first, so a and b are sorted and may come in either order.
float Between(float value, float a, float b) {
    return std::clamp(value, std::min(a, b), std::max(a, b));
}

}  // namespace

engine::Color LerpHsv(const engine::Color& from, const engine::Color& to, float delta) {
    const engine::Hsv a = engine::ColorSpace::ToHsv(from);
    const engine::Hsv b = engine::ColorSpace::ToHsv(to);
    return engine::ColorSpace::FromHsv(
        {Toward(a.h, b.h, delta), Toward(a.s, b.s, delta), Toward(a.v, b.v, delta)}, 1.0f);
}

engine::Color MoveTowards(const engine::Color& from, const engine::Color& to, float delta) {
    return {Toward(from.r, to.r, delta), Toward(from.g, to.g, delta), Toward(from.b, to.b, delta),
            Toward(from.a, to.a, delta)};
}

engine::Color MiddleColor(const engine::Color& c1, const engine::Color& c2) {
    return {(c1.r + c2.r) / 2, (c1.g + c2.g) / 2, (c1.b + c2.b) / 2, (c1.a + c2.a) / 2};
}

engine::Color ComplementaryColour(const engine::Color& color, bool inserveAlpha) {
    return {1 - color.r, 1 - color.g, 1 - color.b, inserveAlpha ? 1 - color.a : color.a};
}

// A plain mean without weights for the eye's sensitivity, so pure green and pure blue both give
// one third.
float GrayLevel(const engine::Color& color) { return (color.r + color.g + color.b) / 3.0f; }

engine::Color Clamp(const engine::Color& value, const engine::Color& from,
                    const engine::Color& to) {
    return {Between(value.r, from.r, to.r), Between(value.g, from.g, to.g),
            Between(value.b, from.b, to.b), Between(value.a, from.a, to.a)};
}

std::string ColorToHtml(const engine::Color& color) {
    return engine::ColorSpace::HtmlDigits(color, true);
}

}  // namespace kit::ColorUtil
