// The fonts are found and opened on a thread of their own while start-up goes on; the glyph page
// that the thread makes may meanwhile be asked for on the main thread (an atlas index that shares
// its texture with it). Both must end up with the one page.
#include "engine/text/Fonts.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(FontLoading, TheGlyphPageAskedForDuringLoadingIsTheOneTheFontsDrawInto) {
    for (int round = 0; round < 20; ++round) {
        FontLibrary fonts;
        fonts.BeginLoadingDefaults();
        GlyphAtlas* early = &fonts.Atlas();
        ASSERT_TRUE(fonts.LoadDefaults()) << fonts.Error();
        EXPECT_EQ(&fonts.Atlas(), early);
        const Glyph* glyph = fonts.GetGlyph('A', 24, 0, 0);
        ASSERT_NE(glyph, nullptr);
        EXPECT_EQ(early->Page().get(), fonts.Atlas().Page().get());
    }
}
