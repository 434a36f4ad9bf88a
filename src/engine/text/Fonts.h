// The game's typefaces, found through fontconfig: Quicksand Bold for Latin text and WenQuanYi
// Micro Hei for the Chinese glyphs Quicksand lacks. fontconfig answers with a substitute when a
// family is missing, so Load checks the family it gets and fails rather than draw a wrong face.
#pragma once

#include "engine/text/GlyphAtlas.h"

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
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

// A glyph to have ready: a code point at a pixel size, grown by a ring of outline pixels
// (see LayoutText), upright or slanted.
struct GlyphRequest {
    uint32_t codepoint = 0;
    int size = 0;
    int outline = 0;
    uint8_t style = GlyphPlain;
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

    // Renders glyphs ahead on a thread of its own, with font objects of its own, so that a
    // label laid out later finds them ready and only copies them into the atlas: rendering a
    // glyph and its outline ring costs about a tenth of a millisecond, and a window of new
    // labels asks for dozens at once. plan runs on that thread and names the glyphs, most
    // wanted first; a later plan replaces what is left of an earlier one. At most
    // kAheadBytes of rendered bitmaps wait to be used. The glyphs are the same pixels as those
    // GetGlyph renders itself.
    void RenderAhead(std::function<std::vector<GlyphRequest>()> plan);
    // How many rendered glyphs wait to be used (tests).
    size_t ReadyAhead();
    static constexpr size_t kAheadBytes = 4u << 20;

    // The glyph page, made on first use (or by BeginLoadingDefaults's thread, in which case
    // the first ask waits for it). Asked on the main thread.
    GlyphAtlas& Atlas();
    // Has the glyph page live below host's picture in one GPU texture, so that text batches
    // with what is drawn from host. The link is made at the page's first use on the main thread:
    // an atlas index naming its host does not wait for the loading thread to make the page.
    void HostGlyphsBelow(std::shared_ptr<Texture> host);

private:
    // A face's file mapped into memory, so that loading a glyph is a memory read rather than a
    // seek and a read of the file; only the pages touched become resident.
    struct Mapping {
        void* data = nullptr;
        size_t size = 0;
    };
    // A glyph's inked pixels and their place, before it goes into the atlas.
    struct Rendered {
        std::vector<uint8_t> alpha;
        int width = 0;
        int height = 0;
        glm::vec2 offset{0.0f};
        float advance = 0.0f;
    };
    // Opens fonts for one thread: the font renderer's objects may not be shared between threads.
    struct FontSet {
        const std::vector<FontFace>* faces = nullptr;
        const std::vector<Mapping>* mapped = nullptr;
        std::map<std::tuple<int, int, int, uint8_t>, TTF_Font*> open;  // face, size, outline, style
        TTF_Font* Open(int face, int pixelSize, int outline, uint8_t style);
        int FaceFor(uint32_t codepoint);
        void Close();
    };
    static TTF_Font* OpenFile(const FontFace& face, const Mapping& mapping, int pixelSize);
    static Rendered Render(FontSet& fonts, uint32_t codepoint, int face, int pixelSize, int outline,
                           uint8_t style);
    bool OpenDefaults();
    GlyphAtlas& MadeAtlas();
    void RenderAheadLoop();

    std::vector<FontFace> faces_;
    std::vector<Mapping> mapped_;  // one for each face; empty when the file could not be mapped
    FontSet fonts_;
    std::map<std::pair<int, uint8_t>, float> digitAdvance_;
    // Advances asked before, by codepoint, size and style: a label laid out again (a fading or
    // counting one, every frame) would otherwise have the font load each glyph once more.
    std::unordered_map<uint64_t, float> advances_;
    std::unordered_map<uint32_t, int> faceOf_;  // by codepoint; a face added clears it
    std::unique_ptr<GlyphAtlas> atlas_;
    std::once_flag atlasMade_;
    std::shared_ptr<Texture> glyphHost_;  // waiting to take the glyph page in; main thread only
    std::string error_;
    std::future<bool> loading_;
    bool ttfStarted_ = false;

    // Rendering ahead: the plan and what it rendered, shared with the thread under aheadLock_.
    std::mutex aheadLock_;
    std::condition_variable aheadWake_;
    std::function<std::vector<GlyphRequest>()> plan_;
    std::unordered_map<GlyphKey, Rendered, GlyphKeyHash> ready_;
    size_t readyBytes_ = 0;
    bool stopAhead_ = false;
    std::thread ahead_;
};

}  // namespace engine
