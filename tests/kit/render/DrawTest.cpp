/*
 * Checks the drawing and colour helpers on small textures held in memory. Shapes are judged mainly
 * by how many pixels they leave visible, which shows gaps, missing corners and clamping without
 * comparing images. The last test covers cropping, hex text and blending through HSV.
 */
#include "kit/KitRun.h"

#include "kit/render/ColorUtil.h"
#include "kit/render/DrawTexutre.h"
#include "kit/render/TextureUtil.h"

using namespace kit;
using Draw = kittest::KitRun;

namespace {

// The expected counts rely on a new texture being fully transparent.
int Drawn(const engine::Texture& t) {
    int n = 0;
    for (int y = 0; y < t.Height(); ++y) {
        for (int x = 0; x < t.Width(); ++x) n += t.GetPixel(x, y).a > 0 ? 1 : 0;
    }
    return n;
}

}  // namespace

TEST_F(Draw, LinesAreUnbrokenAtEverySlope) {
    const engine::Color red{1, 0, 0, 1};
    engine::Texture shallow(32, 32);
    DrawTexutre::DrawLine(shallow, 0, 0, 10, 5, red, 1);
    EXPECT_EQ(Drawn(shallow), 10) << "one pixel a column, the far end left out";
    for (int x = 0; x < 10; ++x) EXPECT_GT(shallow.GetPixel(x, x / 2).a, 0) << x;

    engine::Texture vertical(32, 32);
    DrawTexutre::DrawLine(vertical, 5, 5, 5, 20, red, 1);
    // Rows 5 to 20 are 16 pixels, so here both ends are drawn, unlike in the shallow line.
    EXPECT_EQ(Drawn(vertical), 16);
    engine::Texture steep(32, 32);
    DrawTexutre::DrawLine(steep, 0, 0, 3, 20, red, 1);
    EXPECT_EQ(Drawn(steep), 21) << "one pixel a row, no gaps";

    engine::Texture square(32, 32);
    const glm::vec2 corners[] = {{2, 2}, {20, 2}, {20, 20}, {2, 20}};
    DrawTexutre::DrawPolygon(square, red, corners);
    // The outline of a 19 by 19 block is 361 - 289 = 72 pixels, with each corner counted once.
    EXPECT_EQ(Drawn(square), 72) << "all four sides and corners";
}

TEST_F(Draw, ShapesBatchesAndTheirEdges) {
    const engine::Color blue{0, 0, 1, 1};
    engine::Texture t(10, 10);
    DrawTexutre::DrawRectangle(t, 0, 0, 10, 10, blue, 0);
    EXPECT_EQ(Drawn(t), 0);
    DrawTexutre::DrawRectangle(t, 0, 0, 6, 6, blue, 4);
    EXPECT_EQ(Drawn(t), 36) << "a border past half the width fills it";

    DrawTexutre::BenginDraw(t);
    DrawTexutre::BenginDraw(t);
    EXPECT_TRUE(Logged("Batch draw not end"));
    // Only columns and rows 8 and 9 lie inside the texture, so the 5 by 5 fill adds 4 pixels,
    // clear of the earlier square.
    DrawTexutre::FillRectangle(t, 8, 8, 5, 5, blue);
    EXPECT_EQ(Drawn(t), 36) << "nothing reaches the texture until the batch ends";
    DrawTexutre::EndDraw(t);
    EXPECT_EQ(Drawn(t), 40) << "clamped to the texture";
}

TEST_F(Draw, TexturesAndColours) {
    engine::Texture t(10, 10);
    t.SetPixel(3, 4, engine::Color::White());
    auto clipped = TextureUtil::ClipBlank(t);
    ASSERT_TRUE(clipped);
    EXPECT_EQ(clipped->Width(), 1);
    EXPECT_EQ(clipped->Height(), 1);
    engine::Texture empty(4, 3);
    // With no visible pixel to crop to, the texture keeps its size.
    EXPECT_EQ(TextureUtil::ClipBlank(empty)->Width(), 4);

    // Channels are cut, not rounded: the green value times 255 falls just under 235 and gives 234,
    // ea. In the same way 0.5 gives 127, 7f.
    EXPECT_EQ(ColorUtil::ColorToHtml({1, 0.92156857f, 0.015686279f, 1}), "#ffea04ff");
    EXPECT_EQ(ColorUtil::ColorToHtml({0.5f, 0.5f, 0.5f, 1}), "#7f7f7fff");
    const engine::Color blue = ColorUtil::LerpHsv({1, 0, 0, 0.2f}, {0, 0, 1, 1}, 1);
    EXPECT_NEAR(blue.b, 1, 1e-5f);
    EXPECT_NEAR(blue.r, 0, 1e-5f);
    // The start's alpha of 0.2 is not kept, even at factor 0.
    EXPECT_EQ(ColorUtil::LerpHsv({1, 0, 0, 0.2f}, {0, 0, 1, 1}, 0), (engine::Color{1, 0, 0, 1}));
}
