#include "engine/assets/Assets.h"
#include "engine/i18n/Localization.h"
#include "engine/text/Fonts.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/TextAhead.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

using namespace engine;

namespace {

bool LoadFonts(FontLibrary& fonts) {
    const bool loaded = fonts.LoadDefaults();
    EXPECT_TRUE(loaded) << fonts.Error();
    return loaded;
}

bool WaitForReady(FontLibrary& fonts, size_t count) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (fonts.ReadyAhead() < count) {
        if (std::chrono::steady_clock::now() > until) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

}  // namespace

// Glyphs rendered on the library's own thread are the pixels the main thread would render:
// plain, thickened, outlined, slanted, Latin and Chinese (the second face).
TEST(TextAhead, GlyphsRenderedAheadMatchThoseRenderedWhenAsked) {
    FontLibrary ahead;
    FontLibrary asked;
    if (!LoadFonts(ahead) || !LoadFonts(asked)) return;
    TextStyle style;
    const std::vector<GlyphRequest> requests = {
        {'A', 34, 0, GlyphPlain},
        {'g', 34, GlyphGrowth(style, 34, false, false), GlyphPlain},
        {'8', 48, GlyphGrowth(style, 48, true, true), GlyphPlain},
        {'W', 40, GlyphGrowth(style, 40, false, true), GlyphItalic},
        {U'店', 36, GlyphGrowth(style, 36, false, true), GlyphPlain},
    };
    ahead.RenderAhead([requests] { return requests; });
    ASSERT_TRUE(WaitForReady(ahead, requests.size()));

    for (const GlyphRequest& r : requests) {
        const Glyph* fromAhead = ahead.GetGlyph(r.codepoint, r.size, r.outline, r.style);
        const Glyph* rendered = asked.GetGlyph(r.codepoint, r.size, r.outline, r.style);
        ASSERT_TRUE(fromAhead && rendered) << r.codepoint;
        EXPECT_EQ(fromAhead->size, rendered->size) << r.codepoint;
        EXPECT_EQ(fromAhead->offset, rendered->offset) << r.codepoint;
        EXPECT_EQ(fromAhead->advance, rendered->advance) << r.codepoint;
        EXPECT_GT(fromAhead->size.x * fromAhead->size.y, 0.0f) << r.codepoint;
    }
    EXPECT_EQ(ahead.ReadyAhead(), 0u) << "a glyph taken into the atlas is not kept twice";
    // Both pages were filled in the same order, so any difference is a glyph's pixels.
    EXPECT_TRUE(ahead.Atlas().Page()->Pixels() == asked.Atlas().Page()->Pixels());
}

// A new plan (a change of language) replaces what is left of the one before, and a library
// still rendering ahead closes cleanly.
TEST(TextAhead, ANewPlanReplacesTheRestOfTheOldOne) {
    FontLibrary fonts;
    if (!LoadFonts(fonts)) return;
    std::vector<GlyphRequest> many;
    for (int size = 20; size < 80; ++size) {
        for (uint32_t cp = 'a'; cp <= 'z'; ++cp) many.push_back({cp, size, 3, GlyphPlain});
    }
    fonts.RenderAhead([many] { return many; });
    fonts.RenderAhead([] { return std::vector<GlyphRequest>{{'Q', 90, 0, GlyphPlain}}; });
    ASSERT_TRUE(WaitForReady(fonts, 1));
    const auto settle = std::chrono::steady_clock::now() + std::chrono::milliseconds(200);
    while (std::chrono::steady_clock::now() < settle)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_LT(fonts.ReadyAhead(), many.size());
    const Glyph* q = fonts.GetGlyph('Q', 90, 0, GlyphPlain);
    ASSERT_TRUE(q);
    fonts.RenderAhead([many] { return many; });  // left running when the library goes
}

// A text written into a template itself (a tick, an arrow) is in no text table; it is rendered
// ahead at the size and ring its label gives it.
TEST(TextAhead, ATemplatesOwnTextIsRenderedAheadAtItsLabelsSize) {
    FontLibrary fonts;
    if (!LoadFonts(fonts)) return;
    const auto root = std::filesystem::temp_directory_path() / "snack-text-ahead";
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root / "Prefabs");
    std::ofstream(root / "Prefabs" / "Tick.xml") << "<Object name=\"Tick\"><Text text=\"\u2713\" "
                                                    "fontSize=\"34\" outline=\"true\"/></Object>";
    Assets assets;
    assets.AddRoot(root);
    Localization texts;
    RenderTextAhead(fonts, texts, assets);
    // The plan is small (the digits and the tick at the label's two rings): wait until it is done.
    size_t ready = 0;
    for (int still = 0; still < 20;) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        const size_t now = fonts.ReadyAhead();
        still = now == ready && now > 0 ? still + 1 : 0;
        ready = now;
    }
    const Glyph* tick =
        fonts.GetGlyph(0x2713, 34, GlyphGrowth(TextStyle{}, 34, false, true), GlyphPlain);
    ASSERT_TRUE(tick);
    EXPECT_EQ(fonts.ReadyAhead(), ready - 1) << "the outlined tick was waiting, rendered";
    std::filesystem::remove_all(root);
}
