/*
 * Computes new colours from old ones by channel, by hue, saturation and value, or from HTML text,
 * and maps ColorEnum to fixed colours. The HSV setters share one path: convert to HSV, replace a
 * part, convert back through WithHsv. Conversions come from engine::ColorSpace; parsing of HTML
 * text is done here.
 */
#include "foundation/render/ColorExtension.h"

#include "engine/core/ColorSpace.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

namespace foundation {

namespace ColorExtension {

namespace {
float Unit(float value) { return std::clamp(value, 0.0f, 1.0f); }

// Takes alpha from the old colour, since an Hsv does not carry it.
engine::Color WithHsv(engine::Color color, engine::Hsv hsv) {
    return engine::ColorSpace::FromHsv(hsv, color.a);
}
}  // namespace

// The comma expression assigns to the by-value copy and then returns it; the caller's colour is
// untouched.
engine::Color SetR(engine::Color color, float value) { return color.r = Unit(value), color; }
engine::Color SetG(engine::Color color, float value) { return color.g = Unit(value), color; }
engine::Color SetB(engine::Color color, float value) { return color.b = Unit(value), color; }
engine::Color SetA(engine::Color color, float value) { return color.a = Unit(value), color; }

int GetRgbValue(engine::Color color) {
    using engine::ColorSpace::TruncatedByte;
    // 65025 is 255 x 255. For (1, 0.5, 0) the bytes are 255, 127 and 0, giving 16581375 + 32385 +
    // 0 = 16613760. The largest result, for white, is 16646655, well within int.
    return TruncatedByte(color.r) * 65025 + TruncatedByte(color.g) * 255 + TruncatedByte(color.b);
}

float GetH(engine::Color color) { return engine::ColorSpace::ToHsv(color).h; }
float GetS(engine::Color color) { return engine::ColorSpace::ToHsv(color).s; }
float GetV(engine::Color color) { return engine::ColorSpace::ToHsv(color).v; }

std::string GetHtmlRgb(engine::Color color) { return engine::ColorSpace::HtmlDigits(color, false); }
std::string GetHtmlRgba(engine::Color color) { return engine::ColorSpace::HtmlDigits(color, true); }

engine::Color SetH(engine::Color color, float h) {
    auto hsv = engine::ColorSpace::ToHsv(color);
    // Passed on as given: unlike SetR and its siblings, the HSV setters do no clamping here.
    hsv.h = h;
    return WithHsv(color, hsv);
}
engine::Color SetS(engine::Color color, float s) {
    auto hsv = engine::ColorSpace::ToHsv(color);
    hsv.s = s;
    return WithHsv(color, hsv);
}
engine::Color SetV(engine::Color color, float v) {
    auto hsv = engine::ColorSpace::ToHsv(color);
    hsv.v = v;
    return WithHsv(color, hsv);
}
engine::Color SetHsv(engine::Color color, float h, float s, float v) {
    return WithHsv(color, {h, s, v});
}

// "#FF8000" becomes "FF8000", so red is 255 / 255 = 1, green 128 / 255, about 0.502, and blue 0.
// Characters after the sixth are ignored, so an alpha pair in the text has no effect.
engine::Color SetHtml(engine::Color color, std::string_view html) {
    std::string digits;
    for (char c : html) {
        if (c != '#') digits += c;
    }
    // Also keeps the reads in byte(4), which reach the sixth character, inside the string.
    if (digits.size() < 6) throw std::invalid_argument("colour text is too short");
    auto byte = [&](size_t at) {
        unsigned value = 0;
        auto [end, error] = std::from_chars(digits.data() + at, digits.data() + at + 2, value, 16);
        // from_chars stops without an error at "1G" after one digit, so the end must be checked as
        // well as the error.
        if (error != std::errc() || end != digits.data() + at + 2) {
            throw std::invalid_argument("colour text is not hexadecimal");
        }
        return value / 255.0f;
    };
    return {byte(0), byte(2), byte(4), color.a};
}

}  // namespace ColorExtension

namespace ColorEx {

engine::Color GetColorByEnum(ColorEnum value) {
    switch (value) {
        case ColorEnum::Black:
            return {0, 0, 0, 1};
        case ColorEnum::Blue:
            return {0, 0, 1, 1};
        case ColorEnum::Cyan:
            return {0, 1, 1, 1};
        case ColorEnum::Gray:
        case ColorEnum::Grey:
            return {0.5f, 0.5f, 0.5f, 1};
        case ColorEnum::Green:
            return {0, 1, 0, 1};
        case ColorEnum::Magenta:
            return {1, 0, 1, 1};
        case ColorEnum::Red:
            return {1, 0, 0, 1};
        case ColorEnum::White:
            return {1, 1, 1, 1};
        case ColorEnum::Yellow:
            // A yellow of about (1, 0.922, 0.016), not the pure (1, 1, 0).
            return {1, 235.0f / 255.0f, 4.0f / 255.0f, 1};
    }
    // Reached only by a value cast from a number that no enumerator has.
    return engine::Color::Clear();
}

}  // namespace ColorEx
}  // namespace foundation
