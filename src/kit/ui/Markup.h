// Rich-text markup for labels and the log: an adapter wraps a text in a pair of tags, and
// Markup::Create applies several in order, each around the result of the one before.
#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

#include <fmt/format.h>

#include <string>
#include <string_view>
#include <vector>

namespace engine {
template <class T>
class Type;
}  // namespace engine

namespace kit {

class MarkupAdapter {
public:
    static constexpr std::string_view ValuePlaceHolder = "%";

    MarkupAdapter(std::string_view leftMark, std::string_view rightMark);
    // Formart with every place holder replaced by str.
    std::string ToString(std::string_view str) const;

    std::string Formart;
};

class Markup {
public:
    static const MarkupAdapter& Red();
    static const MarkupAdapter& Green();
    static const MarkupAdapter& Blue();
    static const MarkupAdapter& White();
    static const MarkupAdapter& Black();
    static const MarkupAdapter& Yellow();
    static const MarkupAdapter& Cyan();
    static const MarkupAdapter& Magenta();
    static const MarkupAdapter& Gray();
    static const MarkupAdapter& Clear();
    static const MarkupAdapter& Blod();
    static const MarkupAdapter& Italic();

    // The last adapter's tags end up outermost.
    static std::string Create(std::string_view str, const std::vector<MarkupAdapter>& markups);
    static MarkupAdapter Color(const engine::Color& color);
    // "#rrggbbaa", lower case.
    static std::string ColorToMarkup(const engine::Color& color);
    // Sizes below 1 are written as 1.
    static MarkupAdapter Size(int size);
};

namespace MarkupExtension {

inline std::string ToMarkup(std::string_view str, const std::vector<MarkupAdapter>& markups) {
    return Markup::Create(str, markups);
}
inline std::string ToMarkup(std::string_view str, const engine::Color& color) {
    return Markup::Color(color).ToString(str);
}
// Any value with a text form.
template <class T>
std::string ToMarkup(const T& value, const std::vector<MarkupAdapter>& markups) {
    return Markup::Create(fmt::format("{}", value), markups);
}
template <class T>
std::string ToMarkup(const T& value, const engine::Color& color) {
    return ToMarkup(std::string_view(fmt::format("{}", value)), color);
}

}  // namespace MarkupExtension

// A sample that writes two styled lines to the log when started.
class MarkupTest : public engine::Component {
public:
    static void Describe(engine::Type<MarkupTest>& type);
    // The two lines it logs.
    static std::vector<std::string> Lines();
    void OnStart() override;
};

}  // namespace kit
