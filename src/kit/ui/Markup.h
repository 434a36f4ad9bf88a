// Rich-text markup for labels and log lines: an adapter wraps a text in a pair of tags, and
// Create applies a list of adapters in order, so the last one's tags end up outermost.
#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "engine/types/Type.h"

#include <fmt/format.h>

#include <string>
#include <string_view>
#include <vector>

namespace kit {

class MarkupAdapter {
public:
    static constexpr std::string_view ValuePlaceHolder = "%";

    MarkupAdapter(std::string_view leftMark, std::string_view rightMark);
    // Formart with every placeholder replaced by str.
    std::string ToString(std::string_view str) const;

    std::string Formart;
};

namespace Markup {

// The presets, made once per process (they hold no state of a run).
const MarkupAdapter& Red();
const MarkupAdapter& Green();
const MarkupAdapter& Blue();
const MarkupAdapter& White();
const MarkupAdapter& Black();
const MarkupAdapter& Yellow();
const MarkupAdapter& Cyan();
const MarkupAdapter& Magenta();
const MarkupAdapter& Gray();
const MarkupAdapter& Clear();
const MarkupAdapter& Blod();
const MarkupAdapter& Italic();

std::string Create(std::string_view str, const std::vector<MarkupAdapter>& markups);
MarkupAdapter Color(const engine::Color& color);
// "#rrggbbaa", each channel times 255 and cut to a whole number.
std::string ColorToMarkup(const engine::Color& color);
// A size below 1 is written as 1.
MarkupAdapter Size(int size);
// The text without its colour, size, bold and italic tags, for places that draw plain text.
std::string Strip(std::string_view text);

// The engine's named colours as the markup presets write them.
inline constexpr engine::Color YellowColor{1.0f, 0.92156857f, 0.015686279f, 1.0f};

}  // namespace Markup

namespace MarkupExtension {

inline std::string ToMarkup(std::string_view str, const std::vector<MarkupAdapter>& markups) {
    return Markup::Create(str, markups);
}
inline std::string ToMarkup(std::string_view str, const engine::Color& color) {
    return Markup::Color(color).ToString(str);
}
template <class T>
requires(!std::is_convertible_v<T, std::string_view>) std::string
    ToMarkup(const T& value, const std::vector<MarkupAdapter>& markups) {
    return Markup::Create(fmt::format("{}", value), markups);
}
template <class T>
requires(!std::is_convertible_v<T, std::string_view>) std::string
    ToMarkup(const T& value, const engine::Color& color) {
    return ToMarkup(std::string_view(fmt::format("{}", value)), color);
}

}  // namespace MarkupExtension

// A sample: when started, writes two lines of mixed markup to the log.
class MarkupTest : public engine::Component {
public:
    static void Describe(engine::Type<MarkupTest>& type);
    // The two lines it writes.
    static std::vector<std::string> Lines();
    void OnStart() override;
};

}  // namespace kit
