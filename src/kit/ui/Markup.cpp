#include "kit/ui/Markup.h"

#include "kit/render/ColorUtil.h"

#include "engine/core/Log.h"
#include "engine/types/TypeRegistry.h"

#include <algorithm>

namespace kit {

MarkupAdapter::MarkupAdapter(std::string_view leftMark, std::string_view rightMark)
    : Formart(fmt::format("{}{}{}", leftMark, ValuePlaceHolder, rightMark)) {}

std::string MarkupAdapter::ToString(std::string_view str) const {
    std::string out;
    out.reserve(Formart.size() + str.size());
    for (char c : Formart) {
        if (c == ValuePlaceHolder[0]) {
            out += str;
        } else {
            out += c;
        }
    }
    return out;
}

const MarkupAdapter& Markup::Red() {
    static const MarkupAdapter preset = Color({1, 0, 0, 1});
    return preset;
}
const MarkupAdapter& Markup::Green() {
    static const MarkupAdapter preset = Color({0, 1, 0, 1});
    return preset;
}
const MarkupAdapter& Markup::Blue() {
    static const MarkupAdapter preset = Color({0, 0, 1, 1});
    return preset;
}
const MarkupAdapter& Markup::White() {
    static const MarkupAdapter preset = Color({1, 1, 1, 1});
    return preset;
}
const MarkupAdapter& Markup::Black() {
    static const MarkupAdapter preset = Color({0, 0, 0, 1});
    return preset;
}
const MarkupAdapter& Markup::Yellow() {
    static const MarkupAdapter preset = Color({1, 0.92156857f, 0.015686279f, 1});
    return preset;
}
const MarkupAdapter& Markup::Cyan() {
    static const MarkupAdapter preset = Color({0, 1, 1, 1});
    return preset;
}
const MarkupAdapter& Markup::Magenta() {
    static const MarkupAdapter preset = Color({1, 0, 1, 1});
    return preset;
}
const MarkupAdapter& Markup::Gray() {
    static const MarkupAdapter preset = Color({0.5f, 0.5f, 0.5f, 1});
    return preset;
}
const MarkupAdapter& Markup::Clear() {
    static const MarkupAdapter preset = Color({0, 0, 0, 0});
    return preset;
}
const MarkupAdapter& Markup::Blod() {
    static const MarkupAdapter bold("<b>", "</b>");
    return bold;
}
const MarkupAdapter& Markup::Italic() {
    static const MarkupAdapter italic("<i>", "</i>");
    return italic;
}

std::string Markup::Create(std::string_view str, const std::vector<MarkupAdapter>& markups) {
    std::string out(str);
    for (const MarkupAdapter& adapter : markups) out = adapter.ToString(out);
    return out;
}

MarkupAdapter Markup::Color(const engine::Color& color) {
    return MarkupAdapter("<color=" + ColorToMarkup(color) + ">", "</color>");
}

std::string Markup::ColorToMarkup(const engine::Color& color) {
    return ColorUtil::ColorToHtml(color);
}

MarkupAdapter Markup::Size(int size) {
    return MarkupAdapter(fmt::format("<size={}>", std::max(size, 1)), "</size>");
}

void MarkupTest::Describe(engine::Type<MarkupTest>&) {}

std::vector<std::string> MarkupTest::Lines() {
    using M = Markup;
    return {
        "[Markup 测试1]" + M::Create(" 复合样式", {M::Green(), M::Blod(), M::Size(15)}) +
            M::Color(engine::Color::White()).ToString(" 白色") + M::Italic().ToString(" 斜体") +
            M::Blod().ToString(" 加粗"),
        "[Markup 测试2]" + M::Create(" 复合样式", {M::Yellow(), M::Italic(), M::Size(12)}) +
            M::Magenta().ToString(" 洋红") + M::Italic().ToString(" 斜体") +
            M::Create(" 加粗", {M::Blod(), M::Size(14)}),
    };
}

void MarkupTest::OnStart() {
    for (const std::string& line : Lines()) engine::Log::Info("{}", line);
}

}  // namespace kit
