/*
 * Wraps text in rich-text tags and takes such tags out again. An adapter holds a format with a
 * placeholder where the text goes; the presets, Color and Size make adapters, and Create feeds the
 * output of one into the next. Strip works on finished text and knows just the tags that these
 * adapters write.
 */
#include "kit/ui/Markup.h"

#include "kit/render/ColorUtil.h"

#include "engine/core/Log.h"
#include "engine/types/Type.h"

#include <algorithm>

namespace kit {

// Marks "<b>" and "</b>" give the format "<b>%</b>". A "%" inside a mark would be taken as one
// more placeholder.
MarkupAdapter::MarkupAdapter(std::string_view leftMark, std::string_view rightMark)
    : Formart(fmt::format("{}{}{}", leftMark, ValuePlaceHolder, rightMark)) {}

std::string MarkupAdapter::ToString(std::string_view str) const {
    std::string out;
    size_t from = 0;
    // The search runs over Formart and not over the output, so a "%" in str survives: "50%" in
    // bold becomes "<b>50%</b>".
    for (size_t at = Formart.find(ValuePlaceHolder); at != std::string::npos;
         at = Formart.find(ValuePlaceHolder, from)) {
        out.append(Formart, from, at - from).append(str);
        from = at + ValuePlaceHolder.size();
    }
    return out.append(Formart, from);
}

namespace Markup {

// Each preset is a function-local static, built on the first call, so it doesn't depend on the
// initialisation order of other files. The braced colours must stay inside call parentheses, or
// their commas would split the macro argument.
#define SNACK_MARKUP_PRESET(name, make)           \
    const MarkupAdapter& name() {                 \
        static const MarkupAdapter preset = make; \
        return preset;                            \
    }
SNACK_MARKUP_PRESET(Red, Color({1, 0, 0, 1}))
SNACK_MARKUP_PRESET(Green, Color({0, 1, 0, 1}))
SNACK_MARKUP_PRESET(Blue, Color({0, 0, 1, 1}))
SNACK_MARKUP_PRESET(White, Color({1, 1, 1, 1}))
SNACK_MARKUP_PRESET(Black, Color({0, 0, 0, 1}))
SNACK_MARKUP_PRESET(Yellow, Color(YellowColor))
SNACK_MARKUP_PRESET(Cyan, Color({0, 1, 1, 1}))
SNACK_MARKUP_PRESET(Magenta, Color({1, 0, 1, 1}))
SNACK_MARKUP_PRESET(Gray, Color({0.5f, 0.5f, 0.5f, 1}))
SNACK_MARKUP_PRESET(Clear, Color({0, 0, 0, 0}))
SNACK_MARKUP_PRESET(Blod, MarkupAdapter("<b>", "</b>"))
SNACK_MARKUP_PRESET(Italic, MarkupAdapter("<i>", "</i>"))
#undef SNACK_MARKUP_PRESET

std::string Create(std::string_view str, const std::vector<MarkupAdapter>& markups) {
    std::string out(str);
    // Green then Blod on "x" gives "<b><color=#00ff00ff>x</color></b>".
    for (const MarkupAdapter& markup : markups) out = markup.ToString(out);
    return out;
}

MarkupAdapter Color(const engine::Color& color) {
    return MarkupAdapter(fmt::format("<color={}>", ColorToMarkup(color)), "</color>");
}

std::string ColorToMarkup(const engine::Color& color) { return ColorUtil::ColorToHtml(color); }

MarkupAdapter Size(int size) {
    return MarkupAdapter(fmt::format("<size={}>", std::max(size, 1)), "</size>");
}

std::string Strip(std::string_view text) {
    static constexpr std::string_view kTags[] = {"color=", "/color", "size=", "/size",
                                                 "b>",     "/b>",    "i>",    "/i>"};
    std::string out;
    for (size_t at = 0; at < text.size();) {
        const size_t close = text[at] == '<' ? text.find('>', at) : std::string_view::npos;
        bool tag = false;
        if (close != std::string_view::npos) {
            // The piece includes the closing ">", so "b>" matches <b> but not <br>, while "color="
            // matches whatever value follows it.
            const std::string_view inside = text.substr(at + 1, close - at);
            for (std::string_view name : kTags) tag = tag || inside.rfind(name, 0) == 0;
        }
        if (tag) {
            at = close + 1;
        } else {
            // Copies a single character, even when an unknown tag starts here, so a known tag
            // further in is still found: "<x<b>" leaves "<x".
            out += text[at++];
        }
    }
    return out;
}

}  // namespace Markup

void MarkupTest::Describe(engine::Type<MarkupTest>&) {}

std::vector<std::string> MarkupTest::Lines() {
    using namespace Markup;
    using MarkupExtension::ToMarkup;
    return {
        "[Markup 测试1]" + ToMarkup(" 复合样式", {Green(), Blod(), Size(15)}) +
            ToMarkup(" 白色", engine::Color::White()) + ToMarkup(" 斜体", {Italic()}) +
            ToMarkup(" 加粗", {Blod()}),
        "[Markup 测试2]" + ToMarkup(" 复合样式", {Yellow(), Italic(), Size(12)}) +
            ToMarkup(" 洋红", {Magenta()}) + ToMarkup(" 斜体", {Italic()}) +
            ToMarkup(" 加粗", {Blod(), Size(14)}),
    };
}

void MarkupTest::OnStart() {
    for (const std::string& line : Lines()) engine::Log::Info("{}", line);
}

}  // namespace kit
