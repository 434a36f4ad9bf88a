/*
 * Opens the typefaces and turns code points into glyph bitmaps packed in one atlas page. A request
 * goes from code point to the first face that has it, then to the atlas, then to the bitmaps
 * rendered ahead, and only then to a fresh rendering. Two font sets exist, one for the library's
 * callers and one local to the render-ahead thread, both reading the same face list and file
 * mappings. The two sides exchange only the plan, the finished bitmaps and the stop flag, under
 * one mutex. Faces must therefore all be added before rendering ahead begins, and fonts must be
 * closed before the files behind them are unmapped.
 */
#include "engine/text/Fonts.h"

#include "engine/core/Log.h"
#include "engine/core/SurfaceLock.h"

#include <SDL_ttf.h>
#include <fcntl.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <fontconfig/fontconfig.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <vector>

namespace engine {

namespace {

// Taken by OpenFile and FontSet::Close, for both font sets. The mutex is not recursive, so neither
// may be called with it already held.
std::mutex& FontRendererLock() {
    static std::mutex lock;
    return lock;
}

// Compares byte by byte, folding case. The cast matters because tolower is undefined for negative
// values, which bytes of a UTF-8 name above 127 would be where char is signed.
bool SameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

}  // namespace

FontLibrary::FontLibrary() {
    // The set keeps pointers to the vectors themselves, not to their elements, so faces added
    // later are seen and growth of a vector does no harm.
    fonts_.faces = &faces_;
    fonts_.mapped = &mapped_;
    if (!TTF_WasInit()) {
        if (TTF_Init() != 0) {
            error_ = std::string("cannot start the font renderer: ") + TTF_GetError();
            return;
        }
        // Remembered so that the destructor shuts the renderer down only if this object started
        // it.
        ttfStarted_ = true;
    }
}

// The order matters. Both threads use members of this object, so they finish first; fonts opened
// from memory still read their mapping, so they close before munmap; the renderer stops last, once
// no font is open.
FontLibrary::~FontLibrary() {
    if (loading_.valid()) loading_.wait();
    if (ahead_.joinable()) {
        {
            // Set under the lock so that the thread cannot test the flag, miss the change and then
            // sleep through the notification.
            std::lock_guard lock(aheadLock_);
            stopAhead_ = true;
        }
        aheadWake_.notify_all();
        ahead_.join();
    }
    fonts_.Close();
    for (const Mapping& mapping : mapped_) {
        if (mapping.data) munmap(mapping.data, mapping.size);
    }
    if (ttfStarted_) TTF_Quit();
}

// Builds a fontconfig pattern such as "Quicksand:style=Bold" and checks the answer against both
// parts. Returns nothing when fontconfig cannot start, has no match, or answers with another
// family or style.
std::optional<FontFace> FontLibrary::Find(std::string_view family, std::string_view style) {
    if (!FcInit()) return std::nullopt;
    const std::string query = std::string(family) + ":style=" + std::string(style);
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(query.c_str()));
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    FcPatternDestroy(pattern);
    if (!match) return std::nullopt;
    // fontconfig always answers; the face is ours only if one of its names is the family asked.
    std::optional<FontFace> face;
    FcChar8* name = nullptr;
    // A font can carry several family names, for instance in different languages, so they are
    // tried until one fits or the list ends.
    for (int i = 0; FcPatternGetString(match, FC_FAMILY, i, &name) == FcResultMatch; ++i) {
        if (SameName(reinterpret_cast<const char*>(name), family)) {
            FcChar8* file = nullptr;
            FcChar8* answeredStyle = nullptr;
            FcPatternGetString(match, FC_FILE, 0, &file);
            FcPatternGetString(match, FC_STYLE, 0, &answeredStyle);
            // A face that reports no style is accepted on its family alone; otherwise its first
            // style must match.
            if (file &&
                (!answeredStyle || SameName(reinterpret_cast<const char*>(answeredStyle), style))) {
                // The path is copied into a string here because the pointer belongs to match,
                // which is destroyed below.
                face = FontFace{std::string(family), reinterpret_cast<const char*>(file)};
            }
            break;
        }
    }
    FcPatternDestroy(match);
    return face;
}

void FontLibrary::BeginLoadingDefaults() {
    if (loading_.valid()) return;
    loading_ = std::async(std::launch::async, [this] { return OpenDefaults(); });
}

// Call it once: get() uses up the future, so a further call would run OpenDefaults on the calling
// thread and add the faces again.
bool FontLibrary::LoadDefaults() { return loading_.valid() ? loading_.get() : OpenDefaults(); }

GlyphAtlas& FontLibrary::MadeAtlas() {
    // The loading thread makes the page while the main thread may already ask for it: whoever
    // comes second waits.
    std::call_once(atlasMade_, [this] { atlas_ = std::make_unique<GlyphAtlas>(); });
    return *atlas_;
}

GlyphAtlas& FontLibrary::Atlas() {
    GlyphAtlas& atlas = MadeAtlas();
    // The exchange clears glyphHost_, so the link is made once for each host given, at the next
    // call after HostGlyphsBelow.
    if (glyphHost_) atlas.Page()->ShareGpu(std::exchange(glyphHost_, nullptr));
    return atlas;
}

void FontLibrary::HostGlyphsBelow(std::shared_ptr<Texture> host) { glyphHost_ = std::move(host); }

bool FontLibrary::OpenDefaults() {
    // The glyph page is 16 MB to clear: made here, on the loading thread when there is one.
    MadeAtlas();
    // The order is the order of preference: FaceFor tries the first entry first, and Ascent and
    // LineHeight measure face 0 only.
    const std::pair<const char*, const char*> wanted[] = {{"Quicksand", "Bold"},
                                                          {"WenQuanYi Micro Hei", "Regular"}};
    for (auto [family, style] : wanted) {
        auto face = Find(family, style);
        if (!face) {
            error_ = fmt::format("font {} {} is not installed (fontconfig offers a substitute)",
                                 family, style);
            return false;
        }
        if (!AddFace(*face)) return false;
    }
    return true;
}

// Reads from the mapping if there is one, else from the path. The 1 hands the stream to the font,
// which frees it on closing, but the mapped bytes stay the library's and must outlive the font.
TTF_Font* FontLibrary::OpenFile(const FontFace& face, const Mapping& mapping, int pixelSize) {
    // Opening and closing a font goes through the font renderer's shared library object; only
    // using an opened font is safe beside another thread.
    std::lock_guard lock(FontRendererLock());
    if (!mapping.data) return TTF_OpenFont(face.file.c_str(), pixelSize);
    SDL_RWops* source = SDL_RWFromConstMem(mapping.data, static_cast<int>(mapping.size));
    return source ? TTF_OpenFontRW(source, 1, pixelSize) : nullptr;
}

// Returns the font already open for these settings or opens and configures one. A failure is
// logged and not remembered, so the next call tries again. The set owns the fonts, and the
// pointers hold until Close.
TTF_Font* FontLibrary::FontSet::Open(int face, int pixelSize, int outline, uint8_t style) {
    if (face < 0 || face >= static_cast<int>(faces->size())) return nullptr;
    const auto key = std::make_tuple(face, pixelSize, outline, style);
    if (auto it = open.find(key); it != open.end()) return it->second;
    const auto index = static_cast<size_t>(face);
    TTF_Font* font = OpenFile((*faces)[index], (*mapped)[index], pixelSize);
    if (!font) {
        Log::Error("cannot open font {} at {}: {}", (*faces)[index].file, pixelSize,
                   TTF_GetError());
        return nullptr;
    }
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    if (style & GlyphItalic) TTF_SetFontStyle(font, TTF_STYLE_ITALIC);
    if (outline > 0) TTF_SetFontOutline(font, outline);
    open[key] = font;
    return font;
}

int FontLibrary::FontSet::FaceFor(uint32_t codepoint) {
    for (int face = 0; face < static_cast<int>(faces->size()); ++face) {
        // Which characters a face has does not depend on size, so one small plain font for each
        // face answers for all sizes.
        TTF_Font* font = Open(face, 16, 0, GlyphPlain);
        if (font && TTF_GlyphIsProvided32(font, codepoint)) return face;
    }
    return -1;
}

void FontLibrary::FontSet::Close() {
    std::lock_guard lock(FontRendererLock());
    for (auto& [key, font] : open) TTF_CloseFont(font);
    open.clear();
}

// Tries the face at once, so a broken file is reported here rather than at the first glyph. On
// failure both vectors are put back as they were and the mapping is released.
bool FontLibrary::AddFace(FontFace face) {
    Mapping mapping;
    if (const int fd = ::open(face.file.c_str(), O_RDONLY | O_CLOEXEC); fd >= 0) {
        struct stat info {};
        if (fstat(fd, &info) == 0 && info.st_size > 0) {
            void* data =
                mmap(nullptr, static_cast<size_t>(info.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
            // The mapping outlives the descriptor, which can be closed right away. If mapping
            // fails, it stays empty and OpenFile uses the path.
            if (data != MAP_FAILED) mapping = {data, static_cast<size_t>(info.st_size)};
        }
        ::close(fd);
    }
    // Both vectors grow together because a face's index is used in each.
    faces_.push_back(std::move(face));
    mapped_.push_back(mapping);
    TTF_Font* probe = OpenFile(faces_.back(), mapping, 16);
    if (!probe) {
        // The message is made before pop_back, which destroys the file name it quotes.
        error_ = fmt::format("cannot open font {}: {}", faces_.back().file, TTF_GetError());
        if (mapping.data) munmap(mapping.data, mapping.size);
        faces_.pop_back();
        mapped_.pop_back();
        return false;
    }
    // Stored under the same key that FontSet::FaceFor asks for, so the first lookup reuses this
    // font.
    fonts_.open[{static_cast<int>(faces_.size() - 1), 16, 0, GlyphPlain}] = probe;
    faceOf_.clear();  // a codepoint no face had may be in this one
    return true;
}

TTF_Font* FontLibrary::Open(int face, int pixelSize, int outline, uint8_t style) {
    return fonts_.Open(face, pixelSize, outline, style);
}

int FontLibrary::FaceFor(uint32_t codepoint) {
    if (auto it = faceOf_.find(codepoint); it != faceOf_.end()) return it->second;
    // A miss is kept too, as -1, so a character no face has is searched for once until another
    // face is added.
    return faceOf_[codepoint] = fonts_.FaceFor(codepoint);
}

int FontLibrary::Ascent(int pixelSize) {
    TTF_Font* font = Open(0, pixelSize);
    return font ? TTF_FontAscent(font) : pixelSize;
}

int FontLibrary::LineHeight(int pixelSize) {
    TTF_Font* font = Open(0, pixelSize);
    return font ? TTF_FontLineSkip(font) : pixelSize;
}

float FontLibrary::Advance(uint32_t codepoint, int pixelSize, uint8_t style) {
    // Packs the code point into the top 32 bits, the size into the next 24 and the style into the
    // low 8. For code point 65 at size 24, slanted, the low half is 24 * 256 + 1 = 6145.
    const uint64_t key = static_cast<uint64_t>(codepoint) << 32 |
                         static_cast<uint64_t>(static_cast<uint32_t>(pixelSize) & 0xffffff) << 8 |
                         style;
    if (auto it = advances_.find(key); it != advances_.end()) return it->second;
    const int face = FaceFor(codepoint);
    TTF_Font* font = face < 0 ? nullptr : Open(face, pixelSize, 0, style & GlyphItalic);
    // Not stored, so a font that failed to open is tried again next time.
    if (!font) return 0.0f;
    int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
    TTF_GlyphMetrics32(font, codepoint, &minX, &maxX, &minY, &maxY, &advance);
    return advances_[key] = static_cast<float>(advance);
}

// Takes the widest digit: if '1' advances 7 and '0' advances 11, the answer is 11. A digit no face
// has counts as 0.
float FontLibrary::DigitAdvance(int pixelSize, uint8_t style) {
    auto key = std::make_pair(pixelSize, style);
    if (auto it = digitAdvance_.find(key); it != digitAdvance_.end()) return it->second;
    float widest = 0.0f;
    for (uint32_t digit = '0'; digit <= '9'; ++digit) {
        widest = std::max(widest, Advance(digit, pixelSize, style));
    }
    digitAdvance_[key] = widest;
    return widest;
}

const Glyph* FontLibrary::GetGlyph(uint32_t codepoint, int pixelSize, int outline, uint8_t style) {
    const int face = FaceFor(codepoint);
    if (face < 0) return nullptr;
    const GlyphKey key{codepoint, static_cast<uint16_t>(pixelSize), static_cast<uint8_t>(outline),
                       style, static_cast<uint8_t>(face)};
    // The pointer refers to the atlas's own entry and is good only until the atlas is reset.
    if (const Glyph* found = Atlas().Find(key)) return found;
    Rendered rendered;
    bool ahead = false;
    if (ahead_.joinable()) {
        std::lock_guard lock(aheadLock_);
        if (auto it = ready_.find(key); it != ready_.end()) {
            rendered = std::move(it->second);
            // Counted after the move, when rendered holds the bitmap, so exactly the bytes added
            // for it are taken off.
            readyBytes_ -= rendered.alpha.size();
            ready_.erase(it);
            ahead = true;
        }
    }
    if (!ahead) {
        // Render answers a missing font with an empty bitmap, which would be stored as a blank
        // glyph; checking first leaves the atlas untouched.
        if (!Open(face, pixelSize, 0, style & GlyphItalic)) return nullptr;
        rendered = Render(fonts_, codepoint, face, pixelSize, outline, style);
    }
    const Glyph* glyph = Atlas().Insert(key, rendered.alpha.data(), rendered.width, rendered.height,
                                        rendered.width, rendered.offset, rendered.advance);
    if (!glyph) {
        // A full page starts over; labels see the new generation and lay out again.
        Atlas().Reset();
        // This can still give nullptr, when the bitmap is too large even for an empty page.
        glyph = Atlas().Insert(key, rendered.alpha.data(), rendered.width, rendered.height,
                               rendered.width, rendered.offset, rendered.advance);
    }
    return glyph;
}

// Works only on the font set passed in, which lets GetGlyph and the render-ahead thread both call
// it, each with its own. A glyph without ink, such as a space, comes back with zero size and its
// advance.
FontLibrary::Rendered FontLibrary::Render(FontSet& fonts, uint32_t codepoint, int face,
                                          int pixelSize, int outline, uint8_t style) {
    const uint8_t slant = style & GlyphItalic;
    TTF_Font* font = fonts.Open(face, pixelSize, 0, slant);
    if (!font) return {};
    int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
    TTF_GlyphMetrics32(font, codepoint, &minX, &maxX, &minY, &maxY, &advance);
    // Only the inked part of a rendered glyph goes into the atlas. The font's outline is a ring
    // around the glyph's edge, so a grown glyph is that ring with the plain glyph laid inside it,
    // centred on the plain glyph's box (a slanted one by its left edge).
    struct Bitmap {
        std::vector<uint8_t> alpha;
        int width = 0;
        int height = 0;
        int left = 0;  // the first inked column in the rendered surface
    };
    auto render = [&](int ring) {
        Bitmap out;
        TTF_Font* ringed = ring > 0 ? fonts.Open(face, pixelSize, ring, slant) : font;
        // Held until the lambda returns, so it covers making, converting and freeing both
        // surfaces. It is taken after Open, so this code never waits for the font renderer's lock
        // while holding it.
        [[maybe_unused]] const auto surfaces = LockSurfaces();
        SDL_Surface* surface =
            ringed ? TTF_RenderGlyph32_Blended(ringed, codepoint, SDL_Color{255, 255, 255, 255})
                   : nullptr;
        if (!surface) return out;
        // This format puts the bytes in R, G, B, A order on any platform, so alpha is byte 3 of
        // each pixel.
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(surface);
        if (!rgba) return out;
        // The bounds start inside out, so a surface without ink leaves x1 below x0 and the bitmap
        // empty. Ink in columns 3 to 9 gives left 3 and width 7.
        int x0 = rgba->w, y0 = rgba->h, x1 = -1, y1 = -1;
        auto at = [&](int x, int y) {
            return static_cast<const uint8_t*>(rgba->pixels)[y * rgba->pitch + x * 4 + 3];
        };
        for (int y = 0; y < rgba->h; ++y) {
            for (int x = 0; x < rgba->w; ++x) {
                if (at(x, y) == 0) continue;
                x0 = std::min(x0, x);
                x1 = std::max(x1, x);
                y0 = std::min(y0, y);
                y1 = std::max(y1, y);
            }
        }
        if (x1 >= x0) {
            out.left = x0;
            out.width = x1 - x0 + 1;
            out.height = y1 - y0 + 1;
            out.alpha.resize(static_cast<size_t>(out.width) * out.height);
            for (int y = 0; y < out.height; ++y)
                for (int x = 0; x < out.width; ++x)
                    out.alpha[static_cast<size_t>(y) * out.width + x] = at(x0 + x, y0 + y);
        }
        SDL_FreeSurface(rgba);
        return out;
    };
    Bitmap bitmap = render(outline);
    if (outline > 0 && bitmap.width > 0) {
        const Bitmap plain = render(0);
        // A ring 14 wide around a glyph 10 wide puts the glyph at column 2. For slanted text the
        // ringed surface starts outline pixels further left, so with both left values at 3 and a
        // ring of 2, dx is 3 - 3 + 2 = 2.
        const int dx = (style & GlyphItalic) ? plain.left - bitmap.left + outline
                                             : (bitmap.width - plain.width) / 2;
        const int dy = (bitmap.height - plain.height) / 2;
        for (int y = 0; y < plain.height; ++y) {
            for (int x = 0; x < plain.width; ++x) {
                const int tx = x + dx;
                const int ty = y + dy;
                if (tx < 0 || ty < 0 || tx >= bitmap.width || ty >= bitmap.height) continue;
                uint8_t& target = bitmap.alpha[static_cast<size_t>(ty) * bitmap.width + tx];
                // Taking the larger value joins the soft edges of ring and glyph without
                // overflowing a byte.
                target = std::max(target, plain.alpha[static_cast<size_t>(y) * plain.width + x]);
            }
        }
    }
    std::vector<uint8_t>& alpha = bitmap.alpha;
    const int width = bitmap.width;
    const int height = bitmap.height;
    // The box comes from the plain font, so a ring grows evenly around it. With minX 1 and maxX 11
    // the centre is 6: a bitmap 10 wide starts at 1, one 14 wide at -1.
    const glm::vec2 centre{(minX + maxX) * 0.5f, (minY + maxY) * 0.5f};
    // A slanted glyph leans right of its upright box by an amount that differs from letter to
    // letter, so its place comes from the rendering: the surface starts at the pen (or at the
    // glyph's left edge when that is behind the pen), less the ring.
    const float left = (style & GlyphItalic)
                           ? static_cast<float>(std::min(0, minX) - outline + bitmap.left)
                           : std::round(centre.x - width * 0.5f);
    // The vertical part is the top edge, y up: minY 0, maxY 12 and height 16 give 6 + 8 = 14, two
    // above the plain glyph.
    const glm::vec2 offset{left, std::round(centre.y + height * 0.5f)};
    Rendered rendered;
    rendered.offset = offset;
    // Also from the plain font, so an outline does not change spacing and the value agrees with
    // Advance.
    rendered.advance = static_cast<float>(advance);
    rendered.width = width;
    rendered.height = height;
    rendered.alpha = std::move(alpha);
    return rendered;
}

// The plan is stored before the thread starts, so its first pass finds it. ahead_ itself is not
// under the lock, so this and GetGlyph must be called from the same thread.
void FontLibrary::RenderAhead(std::function<std::vector<GlyphRequest>()> plan) {
    {
        std::lock_guard lock(aheadLock_);
        plan_ = std::move(plan);
    }
    aheadWake_.notify_all();
    if (!ahead_.joinable()) ahead_ = std::thread([this] { RenderAheadLoop(); });
}

size_t FontLibrary::ReadyAhead() {
    std::lock_guard lock(aheadLock_);
    return ready_.size();
}

// Holds aheadLock_ only to look at shared state, and releases it while planning, rendering and
// closing fonts, so GetGlyph never waits for a whole glyph.
void FontLibrary::RenderAheadLoop() {
#ifdef __linux__
    // Behind the frame's own threads (the game's and the rasteriser's) whenever they want a core.
    setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), 10);
#endif
    // Faces are only added while the defaults load, before anything is rendered ahead.
    FontSet fonts{&faces_, &mapped_, {}};
    // A map of its own, because faceOf_ is used by the callers' side without a lock.
    std::unordered_map<uint32_t, int> faceOf;
    std::unique_lock lock(aheadLock_);
    while (!stopAhead_) {
        if (!plan_) {
            aheadWake_.wait(lock, [this] { return stopAhead_ || plan_; });
            continue;
        }
        auto plan = std::move(plan_);
        // A moved-from function has no defined content, so it is emptied explicitly; otherwise the
        // test for a new plan could succeed on the old one.
        plan_ = nullptr;
        lock.unlock();
        std::vector<GlyphRequest> requests = plan();
        // The font renderer keeps the glyphs each font rendered, so a font is closed once its
        // size is done. The plan goes in runs of a few hundred, each run by size, so that its
        // order (most wanted first) holds roughly while few fonts are open at a time.
        constexpr size_t kRun = 256;
        // With 600 requests the runs are 0 to 255, 256 to 511 and 512 to 599. The stable sort
        // keeps the wanted order among requests of equal size and style.
        for (size_t first = 0; first < requests.size(); first += kRun) {
            const auto begin = requests.begin() + static_cast<std::ptrdiff_t>(first);
            const auto end = requests.begin() +
                             static_cast<std::ptrdiff_t>(std::min(requests.size(), first + kRun));
            std::stable_sort(begin, end, [](const GlyphRequest& a, const GlyphRequest& b) {
                return std::tie(a.size, a.style) < std::tie(b.size, b.style);
            });
        }
        lock.lock();
        for (size_t i = 0; i < requests.size(); ++i) {
            const GlyphRequest& request = requests[i];
            // Tested before each glyph, so the bytes waiting can pass the limit by one bitmap at
            // most. Reaching it ends this plan; using up glyphs does not resume it, only a new
            // plan does.
            if (stopAhead_ || plan_ || readyBytes_ >= kAheadBytes) break;
            lock.unlock();
            if (i > 0 &&
                (request.size != requests[i - 1].size || request.style != requests[i - 1].style)) {
                // A change of outline alone keeps the fonts open, since a ringed glyph needs the
                // plain font of its size as well.
                fonts.Close();
            }
            auto [at, added] = faceOf.try_emplace(request.codepoint, 0);
            if (added) at->second = fonts.FaceFor(request.codepoint);
            const int face = at->second;
            // Built with the same narrowing casts as in GetGlyph, or the finished bitmap would not
            // be found there.
            const GlyphKey key{request.codepoint, static_cast<uint16_t>(request.size),
                               static_cast<uint8_t>(request.outline), request.style,
                               static_cast<uint8_t>(face)};
            Rendered rendered;
            if (face >= 0) {
                rendered = Render(fonts, request.codepoint, face, request.size, request.outline,
                                  request.style);
            }
            lock.lock();
            // A key already waiting keeps its first bitmap, so its bytes are not counted twice.
            if (face >= 0 && !ready_.count(key)) {
                readyBytes_ += rendered.alpha.size();
                ready_.emplace(key, std::move(rendered));
            }
        }
        // Done until the next plan: the fonts' own caches and the surfaces freed on this thread
        // would otherwise stay in its heap for good.
        lock.unlock();
        fonts.Close();
#ifdef __GLIBC__
        malloc_trim(0);
#endif
        lock.lock();
    }
    lock.unlock();
    // FontSet does not close its fonts by itself, and the destructor unmaps the files as soon as
    // this thread has ended.
    fonts.Close();
}

}  // namespace engine
