// The game's typefaces, found through fontconfig: Quicksand Bold for Latin text and WenQuanYi
// Micro Hei for the Chinese glyphs Quicksand lacks. fontconfig answers with a substitute when a
// family is missing, so Load checks the family it gets and fails rather than draw a wrong face.
#pragma once

#include "engine/text/GlyphAtlas.h"

#include <cstdint>
#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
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
    // After BeginLoadingDefaults it waits for that work and answers for it.
    bool LoadDefaults();
    // Starts finding and opening the game's faces on a thread of its own (asking fontconfig
    // costs several milliseconds), so that start-up goes on meanwhile; nothing else may touch
    // the library until LoadDefaults.
    void BeginLoadingDefaults();
    // Adds a face by file (tests); faces are tried in the order added.
    bool AddFace(FontFace face);
    const std::string& Error() const { return error_; }
    const std::vector<FontFace>& Faces() const { return faces_; }

    // The first face that has the glyph, or -1.
    int FaceFor(uint32_t codepoint);
    // The face at a size with a ring of outline pixels and a style (GlyphStyle), opened once and
    // kept with those settings: changing a font's outline or style empties its glyph cache, and
    // text measured between outlined glyphs would then load every glyph from the file again.
    TTF_Font* Open(int face, int pixelSize, int outline = 0, uint8_t style = 0);
    // Line metrics of the first face at a size.
    int Ascent(int pixelSize);
    int LineHeight(int pixelSize);
    // The glyph (rendered into the atlas on first use); nullptr when no face has it.
    const Glyph* GetGlyph(uint32_t codepoint, int pixelSize, int outline, uint8_t style);
    // How far the pen moves after a glyph, without rendering it; 0 when no face has it.
    float Advance(uint32_t codepoint, int pixelSize, uint8_t style);
    // The advance every digit 0-9 gets at a size, so that counters do not jitter.
    float DigitAdvance(int pixelSize, uint8_t style);

    // The glyph page, made on first use (or while the faces are loaded); any thread may ask for
    // it while BeginLoadingDefaults's work runs.
    GlyphAtlas& Atlas();

private:
    // A face's file mapped into memory, so that loading a glyph is a memory read rather than a
    // seek and a read of the file; only the pages touched become resident.
    struct Mapping {
        void* data = nullptr;
        size_t size = 0;
    };
    TTF_Font* OpenFile(size_t face, int pixelSize);
    bool OpenDefaults();

    std::vector<FontFace> faces_;
    std::vector<Mapping> mapped_;  // one for each face; empty when the file could not be mapped
    std::map<std::tuple<int, int, int, uint8_t>, TTF_Font*> open_;  // face, size, outline, style
    std::map<std::pair<int, uint8_t>, float> digitAdvance_;
    // Advances asked before, by codepoint, size and style: a label laid out again (a fading or
    // counting one, every frame) would otherwise have the font load each glyph once more.
    std::unordered_map<uint64_t, float> advances_;
    std::unordered_map<uint32_t, int> faceOf_;  // by codepoint; a face added clears it
    std::unique_ptr<GlyphAtlas> atlas_;
    std::once_flag atlasMade_;
    std::string error_;
    std::future<bool> loading_;
    bool ttfStarted_ = false;
};

}  // namespace engine
