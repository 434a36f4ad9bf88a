// Pictures come in as premultiplied RGBA8, top row first, whatever kind of PNG holds them, and a
// file that is no PNG is still read by the other loaders or refused.
#include "engine/render/Texture.h"

#include <gtest/gtest.h>
#include <png.h>

#include <unistd.h>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

using namespace engine;

namespace {

// Writes a 2x2 PNG of the given kind from rows of raw samples.
void WritePng(const std::filesystem::path& file, int colour, int depth, bool interlaced,
              const std::vector<std::vector<png_byte>>& rows,
              const std::vector<png_color>& palette = {},
              const std::vector<png_byte>& paletteAlpha = {}) {
    FILE* out = std::fopen(file.c_str(), "wb");
    // A fatal assertion returns from this helper alone, which is why it returns void. The calling
    // test carries on, and its own check on the loaded texture has to stop it.
    ASSERT_NE(out, nullptr);
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_init_io(png, out);
    // The width is fixed at 2 and the height is the number of rows. libpng works out the length of
    // a row from colour and depth, not from the vector, so each row must hold two full pixels: 8
    // bytes for 8-bit RGBA, 16 for 16-bit RGBA, 2 for a palette or grey.
    png_set_IHDR(png, info, 2, static_cast<png_uint_32>(rows.size()), depth, colour,
                 interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    if (!palette.empty()) {
        png_set_PLTE(png, info, palette.data(), static_cast<int>(palette.size()));
    }
    // The alpha list may be shorter than the palette, and entries past its end are opaque. Like
    // the palette, it must be set before png_write_info, which writes the chunks that come ahead
    // of the pixels.
    if (!paletteAlpha.empty()) {
        png_set_tRNS(png, info, paletteAlpha.data(), static_cast<int>(paletteAlpha.size()),
                     nullptr);
    }
    png_write_info(png, info);
    std::vector<png_bytep> pointers;
    // libpng takes pointers to non-const rows but only reads them when writing, so the cast leaves
    // the caller's data unchanged.
    for (const auto& row : rows) pointers.push_back(const_cast<png_bytep>(row.data()));
    // This call makes all the Adam7 passes itself, so interlaced and plain files are written from
    // the same full rows.
    png_write_image(png, pointers.data());
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    // libpng does not own the stream given to png_init_io. Closing it here flushes the last bytes,
    // so the caller can read the file at once.
    std::fclose(out);
}

// The process id in the folder name keeps test processes running at the same time out of each
// other's files. The folder is removed after each test.
struct PngRead : ::testing::Test {
    std::filesystem::path root;
    void SetUp() override {
        root = std::filesystem::temp_directory_path() / ("png-read-" + std::to_string(::getpid()));
        std::filesystem::create_directories(root);
    }
    void TearDown() override { std::filesystem::remove_all(root); }
};

}  // namespace

TEST_F(PngRead, EveryKindOfPngGivesPremultipliedRgbaTopRowFirst) {
    // Top row: opaque red, half-clear white; bottom row: clear, opaque blue (or the nearest the
    // kind can hold). Premultiplied, half-clear white is 128 128 128 128.
    const std::vector<uint8_t> rgba = {255, 0, 0, 255, 128, 128, 128, 128,
                                       0,   0, 0, 0,   0,   0,   255, 255};
    struct Case {
        const char* name;
        int colour;
        int depth;
        bool interlaced;
        std::vector<std::vector<png_byte>> rows;
        std::vector<png_color> palette;
        std::vector<png_byte> paletteAlpha;
        std::vector<uint8_t> expected;
    };
    // Clear pixels carry a colour of 9 or 50 on purpose: a reader that skipped premultiplying
    // would give 9 9 9 0 instead of zeros. 16-bit samples are stored high byte first, so 128, 0 is
    // 32768, about half, and becomes 128 in 8 bits. Kinds without alpha expect 255 there.
    const std::vector<Case> cases = {
        {"rgba",
         PNG_COLOR_TYPE_RGBA,
         8,
         false,
         {{255, 0, 0, 255, 255, 255, 255, 128}, {9, 9, 9, 0, 0, 0, 255, 255}},
         {},
         {},
         rgba},
        {"interlaced rgba",
         PNG_COLOR_TYPE_RGBA,
         8,
         true,
         {{255, 0, 0, 255, 255, 255, 255, 128}, {9, 9, 9, 0, 0, 0, 255, 255}},
         {},
         {},
         rgba},
        {"16-bit rgba",
         PNG_COLOR_TYPE_RGBA,
         16,
         false,
         {{255, 255, 0, 0, 0, 0, 255, 255, 255, 255, 255, 255, 255, 255, 128, 0},
          {9, 9, 9, 9, 9, 9, 0, 0, 0, 0, 0, 0, 255, 255, 255, 255}},
         {},
         {},
         rgba},
        {"palette with clear entries",
         PNG_COLOR_TYPE_PALETTE,
         8,
         false,
         {{0, 1}, {2, 3}},
         {{255, 0, 0}, {255, 255, 255}, {9, 9, 9}, {0, 0, 255}},
         {255, 128, 0},  // the last entry is opaque
         rgba},
        {"rgb",
         PNG_COLOR_TYPE_RGB,
         8,
         false,
         {{255, 0, 0, 10, 20, 30}, {0, 0, 0, 0, 0, 255}},
         {},
         {},
         {255, 0, 0, 255, 10, 20, 30, 255, 0, 0, 0, 255, 0, 0, 255, 255}},
        {"grey",
         PNG_COLOR_TYPE_GRAY,
         8,
         false,
         {{0, 200}, {255, 10}},
         {},
         {},
         {0, 0, 0, 255, 200, 200, 200, 255, 255, 255, 255, 255, 10, 10, 10, 255}},
        {"grey with alpha",
         PNG_COLOR_TYPE_GRAY_ALPHA,
         8,
         false,
         {{255, 255, 255, 128}, {50, 0, 0, 255}},
         {},
         {},
         {255, 255, 255, 255, 128, 128, 128, 128, 0, 0, 0, 0, 0, 0, 0, 255}},
    };
    for (const Case& c : cases) {
        const auto file = root / (std::string(c.name) + ".png");
        WritePng(file, c.colour, c.depth, c.interlaced, c.rows, c.palette, c.paletteAlpha);
        auto texture = Texture::LoadPng(file);
        // A null texture ends the whole test here, before it is dereferenced below. The later
        // checks let the other cases run, so each prints the case name.
        ASSERT_TRUE(texture) << c.name;
        EXPECT_EQ(texture->Width(), 2) << c.name;
        EXPECT_EQ(texture->Height(), 2) << c.name;
        EXPECT_EQ(texture->Pixels(), c.expected) << c.name;
        // A page of a known size reads the same pixels when first asked for them.
        EXPECT_EQ(Texture::FromFile(file, 2, 2)->Pixels(), c.expected) << c.name;
    }
}

TEST_F(PngRead, AFileThatIsNoPngOrIsCutShortIsRefused) {
    const auto text = root / "notes.png";
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // load.
    std::ofstream(text) << "not a picture at all";
    EXPECT_FALSE(Texture::LoadPng(text));

    const auto whole = root / "whole.png";
    WritePng(whole, PNG_COLOR_TYPE_RGBA, 8, false,
             {{255, 0, 0, 255, 255, 255, 255, 128}, {9, 9, 9, 0, 0, 0, 255, 255}});
    const auto cut = root / "cut.png";
    std::filesystem::copy_file(whole, cut);
    // The front half still begins with the PNG signature, so unlike the text file this one looks
    // like a PNG and fails only further in.
    std::filesystem::resize_file(cut, std::filesystem::file_size(whole) / 2);
    EXPECT_FALSE(Texture::LoadPng(cut));
    // A page that cannot be read draws clear rather than garbage.
    EXPECT_EQ(Texture::FromFile(cut, 2, 2)->Pixels(), std::vector<uint8_t>(16, 0));
}
