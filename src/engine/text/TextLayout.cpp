/*
 * Turns a UTF-8 string into glyph quads appended to a mesh, and reports the size, fit and caret
 * positions that result. Text is parsed into one item per code point, and the advances, line
 * ranges and caret stops are all indexed by item. Measuring picks the line breaks at a given scale
 * and may run many times over the same items while a best-fit label shrinks. Pen positions then
 * come from the last measurement, and the quads are built from glyphs fetched at those positions.
 */
#include "engine/text/TextLayout.h"

#include "engine/text/Fonts.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace engine {

// The caller must keep i below text.size(), as the lead byte is read unchecked. That byte decides
// the length: for C3 A9 it is 2, and the result is 3 << 6 | 0x29 = 0xE9.
uint32_t NextCodePoint(std::string_view text, size_t& i) {
    const auto byte = [&](size_t at) { return static_cast<unsigned char>(text[at]); };
    const unsigned char lead = byte(i);
    int length = lead < 0x80           ? 1
                 : (lead >> 5) == 0x6  ? 2
                 : (lead >> 4) == 0xE  ? 3
                 : (lead >> 3) == 0x1E ? 4
                                       : 0;
    if (length == 0 || i + length > text.size()) {
        // Only one byte is skipped, so a sequence that is cut short or broken costs its lead byte
        // and decoding picks up again at the next one.
        ++i;
        return 0xFFFD;
    }
    uint32_t cp = length == 1 ? lead : lead & (0x7F >> length);
    for (int k = 1; k < length; ++k) {
        const unsigned char next = byte(i + k);
        if ((next & 0xC0) != 0x80) {
            ++i;
            return 0xFFFD;
        }
        cp = (cp << 6) | (next & 0x3F);
    }
    i += length;
    return cp;
}

bool BreaksAnywhere(uint32_t cp) {
    return (cp >= 0x2E80 && cp <= 0x9FFF) || (cp >= 0xAC00 && cp <= 0xD7AF) ||
           (cp >= 0xF900 && cp <= 0xFAFF) || (cp >= 0xFF00 && cp <= 0xFFEF) ||
           (cp >= 0x20000 && cp <= 0x2FFFF);
}

namespace {

// One decoded character with the tag state in force where it stood. Keeping the authored size lets
// each shrink step rescale it without parsing again.
struct Item {
    uint32_t cp;
    Color color;
    int size;  // authored size, before shrinking
    uint8_t style;
    bool bold;
};

// A half-open range of items. The width leaves out trailing spaces, though end may still include
// them.
struct Line {
    size_t begin;
    size_t end;
    float width;
    int size;  // the largest size on the line
};

std::optional<Color> ParseColor(std::string_view value) {
    if (!value.empty() && (value.front() == '"' || value.front() == '\'')) value.remove_prefix(1);
    if (!value.empty() && (value.back() == '"' || value.back() == '\'')) value.remove_suffix(1);
    return Color::FromHex(value);
}

// Splits rich text into items. A tag that is not understood stays as text.
void Parse(std::string_view text, const TextStyle& style, std::vector<Item>& items) {
    // The style's own colour and size stay at the bottom of these stacks, so back() is valid even
    // after stray closing tags.
    std::vector<Color> colors{style.color};
    std::vector<int> sizes{style.fontSize};
    int bold = 0;
    int italic = 0;
    size_t i = 0;
    while (i < text.size()) {
        if (style.richText && text[i] == '<') {
            const size_t close = text.find('>', i);
            if (close != std::string_view::npos) {
                const std::string_view tag = text.substr(i + 1, close - i - 1);
                bool known = true;
                if (tag == "b") {
                    ++bold;
                } else if (tag == "/b") {
                    // Held at zero so that a stray closing tag does not cancel a later opening
                    // one.
                    bold = std::max(0, bold - 1);
                } else if (tag == "i") {
                    ++italic;
                } else if (tag == "/i") {
                    italic = std::max(0, italic - 1);
                } else if (tag.substr(0, 6) == "color=") {
                    auto color = ParseColor(tag.substr(6));
                    if (color) {
                        colors.push_back(*color * Color{1, 1, 1, style.color.a});
                    } else {
                        known = false;
                    }
                } else if (tag == "/color") {
                    if (colors.size() > 1) colors.pop_back();
                } else if (tag.substr(0, 5) == "size=") {
                    int size = 0;
                    const std::string_view value = tag.substr(5);
                    auto [end, error] =
                        std::from_chars(value.data(), value.data() + value.size(), size);
                    // The whole value must be a positive number: 40px stops before the end and 0
                    // is refused, and either tag then shows as text.
                    if (error == std::errc() && end == value.data() + value.size() && size > 0) {
                        sizes.push_back(size);
                    } else {
                        known = false;
                    }
                } else if (tag == "/size") {
                    if (sizes.size() > 1) sizes.pop_back();
                } else {
                    known = false;
                }
                // An unknown tag gives up just its opening bracket as a character. The rest is
                // scanned again, so a real tag that ends at the same closing bracket is still
                // found.
                if (known) {
                    i = close + 1;
                    continue;
                }
            }
        }
        const uint32_t cp = NextCodePoint(text, i);
        if (cp == '\r') continue;
        items.push_back(Item{cp, colors.back(), sizes.back(),
                             static_cast<uint8_t>(italic > 0 ? GlyphItalic : GlyphPlain),
                             bold > 0});
    }
}

bool IsDigit(uint32_t cp) { return cp >= '0' && cp <= '9'; }

// Measure and the quad pass both size glyphs through here, so the advances belong to the glyphs
// drawn. Size 50 at scale 30/34 gives 44.
int Scaled(int size, float scale) {
    return std::max(1, static_cast<int>(std::lround(size * scale)));
}

struct Measured {
    std::vector<Line> lines;
    std::vector<float> advances;
    float height = 0.0f;
    float width = 0.0f;
};

// Breaks lines greedily, remembering the latest place where a break is allowed and going back to
// it when an item would pass maxWidth. With advances of 10 and maxWidth 35, "ab cd" reaches 30
// after the space and c would make 40, so the lines are items 0 to 2 and 3 to 5, ends excluded.
void Measure(FontLibrary& fonts, const std::vector<Item>& items, const TextStyle& style,
             float scale, float maxWidth, Measured& out) {
    out.lines.clear();
    out.advances.resize(items.size());
    for (size_t k = 0; k < items.size(); ++k) {
        const Item& item = items[k];
        const int size = Scaled(item.size, scale);
        // DigitAdvance is not told which digit it is, so digits of one size and style share a
        // width and a changing number does not shift its neighbours.
        out.advances[k] = IsDigit(item.cp) ? fonts.DigitAdvance(size, item.style)
                                           : fonts.Advance(item.cp, size, item.style);
    }
    const size_t n = items.size();
    size_t begin = 0;
    // begin may equal n: empty text still gives one line, and a final newline gives an empty last
    // one. next defaults to n + 1, which ends the loop.
    while (begin <= n) {
        float x = 0.0f;
        size_t k = begin;
        size_t end = n;
        size_t next = n + 1;
        size_t breakEnd = std::string_view::npos;
        size_t breakNext = 0;
        for (; k < n; ++k) {
            const uint32_t cp = items[k].cp;
            if (cp == '\n') {
                end = k;
                next = k + 1;
                break;
            }
            // k > begin stops a line from wrapping before its first item, so the loop advances
            // even if a glyph is wider than the rectangle. Spaces never force a break; they hang
            // past the edge.
            if (style.wrap && k > begin && cp != ' ' && x + out.advances[k] > maxWidth + 0.5f) {
                if (BreaksAnywhere(cp)) {
                    end = next = k;
                } else if (breakEnd != std::string_view::npos) {
                    end = breakEnd;
                    next = breakNext;
                } else {
                    end = next = k;
                }
                break;
            }
            if (cp == ' ') {
                breakEnd = k;
                breakNext = k + 1;
            } else if (BreaksAnywhere(cp)) {
                breakEnd = breakNext = k + 1;
            } else if (k > begin && BreaksAnywhere(items[k - 1].cp)) {
                breakEnd = breakNext = k;
            }
            x += out.advances[k];
        }
        Line line{begin, end, 0.0f, 0};
        // Trailing spaces are left out of the width, so centred and right-aligned lines are placed
        // by their visible text.
        size_t last = end;
        while (last > begin && items[last - 1].cp == ' ') --last;
        for (size_t j = begin; j < end; ++j) {
            if (j < last) line.width += out.advances[j];
            line.size = std::max(line.size, Scaled(items[j].size, scale));
        }
        if (line.size == 0) line.size = Scaled(style.fontSize, scale);
        out.lines.push_back(line);
        begin = next;
    }
    out.height = 0.0f;
    out.width = 0.0f;
    for (size_t l = 0; l < out.lines.size(); ++l) {
        const float lineHeight = static_cast<float>(fonts.LineHeight(out.lines[l].size));
        // Line spacing applies between lines and not below the last: three lines of 40 at spacing
        // 1.5 come to 60 + 60 + 40 = 160.
        out.height += l + 1 < out.lines.size() ? lineHeight * style.lineSpacing : lineHeight;
        out.width = std::max(out.width, out.lines[l].width);
    }
}

bool Fits(const Measured& m, Rect rect) {
    return m.height <= rect.Size().y + 0.5f && m.width <= rect.Size().x + 0.5f;
}

int Px(float v) { return std::max(0, static_cast<int>(std::lround(v))); }

}  // namespace

// Stroke widths are halved because the ring grows the glyph on every side. With the default style
// at size 34 the fill grows by 1, bold adds 1 and the outline pass adds 4 (4.42 rounded).
int GlyphGrowth(const TextStyle& style, int glyphSize, bool bold, bool outlinePass) {
    int grow =
        Px(glyphSize * style.thicken * 0.5f) + (bold ? std::max(1, Px(glyphSize * 0.02f)) : 0);
    if (outlinePass) grow += Px(glyphSize * style.outlineWidth * 0.5f);
    return grow;
}

void LayoutText(FontLibrary& fonts, std::string_view text, const TextStyle& style, Rect rect,
                Mesh& mesh, TextReport& report) {
    report = TextReport{};
    std::vector<Item> items;
    Parse(text, style, items);
    for (const Item& item : items) {
        if (item.cp == '\n' || item.cp == '\t' || fonts.FaceFor(item.cp) >= 0) continue;
        if (std::find(report.missingGlyphs.begin(), report.missingGlyphs.end(), item.cp) ==
            report.missingGlyphs.end())
            report.missingGlyphs.push_back(item.cp);
    }

    const float width = rect.Size().x;
    Measured m;
    int size = style.fontSize;
    Measure(fonts, items, style, 1.0f, width, m);
    if (style.bestFit && !Fits(m, rect)) {
        // Taking the lower of the two leaves a style already below minSize at its own size. If
        // nothing fits, m holds the smallest size tried and the report says it overflows.
        const int smallest = std::min(style.minSize, style.fontSize);
        while (size > smallest) {
            --size;
            Measure(fonts, items, style, static_cast<float>(size) / style.fontSize, width, m);
            if (Fits(m, rect)) break;
        }
    }
    const float scale = static_cast<float>(size) / std::max(style.fontSize, 1);
    report.usedSize = size;
    report.overflows = !Fits(m, rect);
    report.lines = static_cast<int>(m.lines.size());
    {
        Measured unwrapped;
        TextStyle single = style;
        single.wrap = false;
        Measure(fonts, items, single, scale, std::numeric_limits<float>::max(), unwrapped);
        report.preferredSize = {unwrapped.width, unwrapped.height};
    }

    // Pen positions of every glyph, line by line.
    struct Placed {
        size_t item;
        glm::vec2 pen;
    };
    std::vector<Placed> placed;
    placed.reserve(items.size());
    float top = rect.max.y;
    switch (style.alignment) {
        case TextAnchor::MiddleLeft:
        case TextAnchor::MiddleCenter:
        case TextAnchor::MiddleRight:
            top = rect.Center().y + m.height * 0.5f;
            break;
        case TextAnchor::LowerLeft:
        case TextAnchor::LowerCenter:
        case TextAnchor::LowerRight:
            top = rect.min.y + m.height;
            break;
        default:
            break;
    }
    // Relies on TextAnchor listing left, centre and right in each row: MiddleRight is 5, and 5 % 3
    // = 2 is the right column.
    const int column = static_cast<int>(style.alignment) % 3;
    report.caretStops.assign(items.size() + 1, CaretStop{});
    size_t stopsSet = 0;
    for (const Line& line : m.lines) {
        const float lineHeight = static_cast<float>(fonts.LineHeight(line.size));
        if (!style.overflowVertical && top - lineHeight < rect.min.y - 0.5f) break;
        const float baseline = std::round(top - fonts.Ascent(line.size));
        float x = column == 0   ? rect.min.x
                  : column == 1 ? rect.Center().x - line.width * 0.5f
                                : rect.max.x - line.width;
        x = std::round(x);
        for (size_t k = line.begin; k < line.end; ++k) {
            placed.push_back({k, {x, baseline}});
            report.caretStops[k] = {{x, top - lineHeight}, lineHeight};
            x += m.advances[k];
        }
        // The stop after the line's last character, unless the next line starts there.
        for (size_t k = line.end; k < std::min(line.end + 1, items.size() + 1); ++k) {
            report.caretStops[k] = {{x, top - lineHeight}, lineHeight};
        }
        stopsSet = std::max(stopsSet, line.end + 1);
        top -= lineHeight * style.lineSpacing;
    }
    // Characters of lines cut off below the rectangle share the last stop shown.
    for (size_t k = std::max<size_t>(stopsSet, 1); k < report.caretStops.size(); ++k) {
        // Runs forwards so that one stop spreads to the end. If not even the first line was shown,
        // stop 0 keeps its default and the rest copy it.
        report.caretStops[k] = report.caretStops[k - 1];
    }

    const size_t firstVertex = mesh.vertices.size();
    const size_t firstIndex = mesh.indices.size();
    for (int attempt = 0; attempt < 2; ++attempt) {
        // Fetching a glyph may restart the atlas, which leaves quads already emitted with stale
        // coordinates. Comparing generations detects this, and the saved mesh sizes let the retry
        // drop this label's quads alone.
        const uint32_t generation = fonts.Atlas().Generation();
        auto emit = [&](bool outlinePass) {
            for (const Placed& p : placed) {
                const Item& item = items[p.item];
                if (item.cp == ' ' || item.cp == '\n' || item.cp == '\t') continue;
                const int glyphSize = Scaled(item.size, scale);
                const int grow = GlyphGrowth(style, glyphSize, item.bold, outlinePass);
                float drop = 0.0f;
                Color color = item.color;
                if (outlinePass) {
                    drop = std::round(glyphSize * style.outlineDrop);
                    color = style.outlineColor.WithAlpha(style.outlineColor.a * item.color.a);
                }
                const Glyph* found = fonts.GetGlyph(item.cp, glyphSize, grow, item.style);
                if (!found) continue;
                const Glyph glyph = *found;
                float x = p.pen.x + glyph.offset.x;
                if (IsDigit(item.cp)) {
                    // Centres the digit in its shared width: a digit of advance 12 in a cell of 20
                    // moves right by 4.
                    x += std::round(
                        (m.advances[p.item] - fonts.Advance(item.cp, glyphSize, item.style)) *
                        0.5f);
                }
                const float y = p.pen.y + glyph.offset.y - drop;
                mesh.AddQuad({x, y - glyph.size.y}, {x + glyph.size.x, y}, glyph.uv, color);
            }
        };
        if (style.outline) emit(true);
        emit(false);
        if (fonts.Atlas().Generation() == generation) break;
        // The atlas started over while this label was placed: place it again on the new page.
        mesh.vertices.resize(firstVertex);
        mesh.indices.resize(firstIndex);
    }
}

}  // namespace engine
