// Lays a label out: rich tags, wrapping (Latin at spaces, Chinese anywhere), alignment, shrink
// to fit and tabular digits. Each line's glyphs become quads in the label's rectangle: every
// outline first, then every fill, so that outlines never cover a neighbouring letter.
#pragma once

#include "engine/core/Color.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Transform.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class FontLibrary;

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

struct TextStyle {
    int fontSize = 34;
    Color color;
    TextAnchor alignment = TextAnchor::MiddleCenter;
    bool wrap = true;              // break lines at the rectangle's width
    bool overflowVertical = true;  // keep lines past the rectangle's height
    bool bestFit = false;          // shrink the size, down to minSize, until the text fits
    int minSize = 22;
    float lineSpacing = 1.0f;
    bool richText = true;
    bool outline = false;  // an outline under the fill, lowered a little (art rules)
    Color outlineColor = Color::FromBytes(0x5A, 0x2D, 0x22);
    float outlineWidth = 0.26f;  // stroke width, times the size
    float outlineDrop = 0.06f;   // the outline's offset downwards, times the size
    float thicken = 0.035f;      // same-colour stroke on the fill, times the size
};

// Where a caret stands before one character: the bottom of its line and the line's height.
struct CaretStop {
    glm::vec2 at{0.0f};
    float height = 0.0f;
};

struct TextReport {
    int usedSize = 0;
    bool overflows = false;               // the text does not fit its rectangle
    std::vector<uint32_t> missingGlyphs;  // code points no face has, each once
    glm::vec2 preferredSize{0.0f};        // unwrapped width and height at the used size
    int lines = 0;
    // One stop before each character of the shown text (tags left out) and one after the last,
    // in the rectangle's space, for a text field's caret.
    std::vector<CaretStop> caretStops;
};

// Lays out text into mesh (appended) within rect, colours multiplied into style.color.
void LayoutText(FontLibrary& fonts, std::string_view text, const TextStyle& style, Rect rect,
                Mesh& mesh, TextReport& report);

// The ring of outline pixels that LayoutText asks a glyph at glyphSize for: the fill's (thickened,
// and bolder in a bold span) or, for outlinePass, the outline's under it.
int GlyphGrowth(const TextStyle& style, int glyphSize, bool bold, bool outlinePass);

// Decodes one UTF-8 code point at i and advances i; U+FFFD for bad bytes.
uint32_t NextCodePoint(std::string_view text, size_t& i);
// Chinese, Japanese and Korean characters, which may break a line anywhere.
bool BreaksAnywhere(uint32_t codepoint);

}  // namespace engine
