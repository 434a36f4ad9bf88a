/*
 * Lays short strings out with LayoutText and checks what comes back in the mesh and the report:
 * line counts, shrinking, overflow, digit widths, rich tags, outline order and missing glyphs. The
 * tests share one font library, and the fixture's Run gives a fresh mesh and report per call. The
 * slant test goes past layout and compares glyph offsets directly.
 */
#include "engine/text/Fonts.h"
#include "engine/text/TextLayout.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

struct Layout : ::testing::Test {
    // The function statics load the fonts once for the process, but the expectation runs on every
    // call, so a failed load fails whichever test asks for them.
    static FontLibrary& Fonts() {
        static FontLibrary fonts;
        static bool loaded = fonts.LoadDefaults();
        EXPECT_TRUE(loaded) << fonts.Error();
        return fonts;
    }
    TextReport Run(std::string_view text, TextStyle style, glm::vec2 size, Mesh* out = nullptr) {
        Mesh mesh;
        TextReport report;
        // The box is centred on the origin: a size of 400 x 60 runs from -200 to 200 and from -30
        // to 30.
        LayoutText(Fonts(), text, style, Rect{-size * 0.5f, size * 0.5f}, mesh, report);
        if (out) *out = mesh;
        return report;
    }
};

}  // namespace

TEST_F(Layout, WrapsShrinksAndReportsWhatDoesNotFit) {
    struct Case {
        const char* text;
        glm::vec2 size;
        bool bestFit;
        int lines;
        bool overflows;
    };
    const Case cases[] = {
        {"Buy", {400, 60}, false, 1, false},
        {"Buy more snacks today", {200, 200}, false, 3, false},
        {"零食小店零食小店零食小店", {200, 200}, false, 3, false},  // Chinese breaks anywhere
        {"Upgrade", {60, 40}, false, 0, true},  // a word wider than the box breaks, then overflows
        {"A label that is far too long", {300, 50}, true, 1, false},  // shrinks to one line
        {"A label that is far too long for any size", {100, 30}, true, 0, true},
    };
    for (const Case& c : cases) {
        TextStyle style;
        style.fontSize = 34;
        style.bestFit = c.bestFit;
        style.minSize = 12;
        const TextReport report = Run(c.text, style, c.size);
        // Zero lines in the table means the count is not checked, as in the overflowing cases.
        if (c.lines) {
            EXPECT_EQ(report.lines, c.lines) << c.text;
        }
        EXPECT_EQ(report.overflows, c.overflows) << c.text;
        if (c.bestFit && !c.overflows) {
            EXPECT_LT(report.usedSize, 34) << c.text;
        }
    }
}

TEST_F(Layout, DigitsShareOneAdvanceAndRichTagsChangeOnlyTheirSpan) {
    TextStyle style;
    style.wrap = false;
    const float ones = Run("111", style, {500, 60}).preferredSize.x;
    const float eights = Run("888", style, {500, 60}).preferredSize.x;
    EXPECT_EQ(ones, eights) << "counters must not jitter";

    Mesh mesh;
    Run("a<color=#FF0000>b</color>c<size=60>d</size><unknown>", style, {500, 100}, &mesh);
    // The unknown tag is laid out as its nine characters, so 4 + 9 = 13 glyphs of four vertices
    // each. Vertex 4 therefore starts the b and vertex 8 the c.
    ASSERT_EQ(mesh.vertices.size(), 4u * 13) << "four tagged glyphs and the unknown tag's text";
    EXPECT_EQ(mesh.vertices[4].color, Color::FromBytes(255, 0, 0));
    EXPECT_EQ(mesh.vertices[8].color, Color::White());
}

TEST_F(Layout, OutlinesComeFirstAndMissingGlyphsAreNamed) {
    TextStyle style;
    style.outline = true;
    Mesh mesh;
    const TextReport report = Run("ab\uE000", style, {500, 60}, &mesh);
    EXPECT_EQ(report.missingGlyphs, std::vector<uint32_t>{0xE000});
    // Two letters, each with a ring and a face, make four quads; the missing glyph adds none.
    // Vertices 0 to 7 are the rings, and the faces follow so that they draw on top.
    ASSERT_EQ(mesh.vertices.size(), 16u);
    EXPECT_EQ(mesh.vertices[0].color, style.outlineColor);
    EXPECT_EQ(mesh.vertices[4].color, style.outlineColor);
    EXPECT_EQ(mesh.vertices[8].color, Color::White());
}

TEST_F(Layout, SlantedLettersStandWhereTheirInkLeans) {
    // Shearing moves everything above the baseline to the right; letters whose leftmost ink is
    // high up ('t' at its bar, 'e' at its bowl) move the most, and must not be pulled back to
    // the upright letter's edge, or the word gets uneven gaps.
    for (uint32_t letter : {'t', 'e', 'f'}) {
        const Glyph upright = *Fonts().GetGlyph(letter, 72, 0, GlyphPlain);
        const Glyph slanted = *Fonts().GetGlyph(letter, 72, 0, GlyphItalic);
        EXPECT_GT(slanted.offset.x, upright.offset.x + 2) << static_cast<char>(letter);
    }
}
