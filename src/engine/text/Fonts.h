// The game's typefaces, found through fontconfig: Quicksand Bold for Latin text and WenQuanYi
// Micro Hei for the Chinese glyphs Quicksand lacks. fontconfig answers with a substitute when a
// family is missing, so Load checks the family it gets and fails rather than draw a wrong face.
#pragma once

#include "engine/text/GlyphAtlas.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

typedef struct _TTF_Font TTF_Font;

namespace engine {

struct FontFace {
    std::string family;  // as fontconfig answered
    std::string file;
};

class FontLibrary {
public:
    FontLibrary();
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // Finds a face by family and style; std::nullopt when fontconfig answers another family.
    static std::optional<FontFace> Find(std::string_view family, std::string_view style);
    // Finds and opens the game's faces. False, with Error() saying which face is missing.
    bool LoadDefaults();
    // Adds a face by file (tests); faces are tried in the order added.
    bool AddFace(FontFace face);
    const std::string& Error() const { return error_; }
    const std::vector<FontFace>& Faces() const { return faces_; }

    // The first face that has the glyph, or -1.
    int FaceFor(uint32_t codepoint);
    TTF_Font* Open(int face, int pixelSize);
    // Line metrics of the first face at a size.
    int Ascent(int pixelSize);
    int LineHeight(int pixelSize);
    // The glyph (rendered into the atlas on first use); nullptr when no face has it.
    const Glyph* GetGlyph(uint32_t codepoint, int pixelSize, int outline, uint8_t style);
    // How far the pen moves after a glyph, without rendering it; 0 when no face has it.
    float Advance(uint32_t codepoint, int pixelSize, uint8_t style);
    // The advance every digit 0-9 gets at a size, so that counters do not jitter.
    float DigitAdvance(int pixelSize, uint8_t style);

    GlyphAtlas& Atlas() { return atlas_; }

private:
    std::vector<FontFace> faces_;
    std::map<std::pair<int, int>, TTF_Font*> open_;  // (face, size)
    std::map<std::pair<int, uint8_t>, float> digitAdvance_;
    // Advances asked before, by codepoint, size and style: a label laid out again (a fading or
    // counting one, every frame) would otherwise have the font load each glyph once more.
    std::unordered_map<uint64_t, float> advances_;
    std::unordered_map<uint32_t, int> faceOf_;  // by codepoint; a face added clears it
    GlyphAtlas atlas_;
    std::string error_;
    bool ttfStarted_ = false;
};

}  // namespace engine
