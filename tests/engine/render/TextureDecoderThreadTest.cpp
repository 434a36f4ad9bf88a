// Atlas pages read on the decoder's worker give the same pixels as a read on the main thread,
// whoever gets there first, and the worker holds no more decoded pictures than its limit.
#include "engine/render/Texture.h"
#include "engine/render/TextureDecoder.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <memory>
#include <vector>

using namespace engine;

namespace {

constexpr int kSide = 64;
constexpr size_t kPageBytes = kSide * kSide * 4;

struct Decoding : ::testing::Test {
    std::filesystem::path root;
    std::vector<std::filesystem::path> files;

    void SetUp() override {
        root = std::filesystem::temp_directory_path() /
               ("texture-decoder-" + std::to_string(::getpid()));
        std::filesystem::create_directories(root);
        for (int i = 0; i < 6; ++i) {
            Texture page(kSide, kSide);
            for (int y = 0; y < kSide; ++y)
                for (int x = 0; x < kSide; ++x)
                    page.SetPixel(x, y, Color::FromBytes(i * 40, x * 4, y * 4, 128 + i * 20));
            files.push_back(root / ("page-" + std::to_string(i) + ".png"));
            ASSERT_TRUE(page.SavePng(files.back()));
        }
    }
    void TearDown() override { std::filesystem::remove_all(root); }

    std::vector<std::shared_ptr<Texture>> Pages() const {
        std::vector<std::shared_ptr<Texture>> pages;
        for (const auto& file : files) pages.push_back(Texture::FromFile(file, kSide, kSide));
        return pages;
    }
};

}  // namespace

TEST_F(Decoding, EveryPageHasItsFilesPixelsWhetherTakenBeforeDuringOrAfterTheWorker) {
    for (int round = 0; round < 20; ++round) {
        TextureDecoder decoder;
        auto pages = Pages();
        for (const auto& page : pages) decoder.Prefetch(page);
        // The first pages are asked for at once, racing the worker; the rest after it is done.
        EXPECT_EQ(pages[0]->Pixels(), Texture::LoadPng(files[0])->Pixels()) << round;
        EXPECT_EQ(pages[1]->Pixels(), Texture::LoadPng(files[1])->Pixels()) << round;
        decoder.Drain();
        for (size_t i = 2; i < pages.size(); ++i) {
            EXPECT_EQ(pages[i]->Pixels(), Texture::LoadPng(files[i])->Pixels()) << i;
        }
    }
}

TEST_F(Decoding, TheWorkerWaitsAtItsLimitUntilPicturesAreTakenAndSkipsPagesGone) {
    TextureDecoder decoder(2 * kPageBytes);
    auto pages = Pages();
    for (const auto& page : pages) decoder.Prefetch(page);
    decoder.Drain();
    auto decoded = decoder.TakeDecoded();
    ASSERT_EQ(decoded.size(), 2u) << "held up to the limit";
    EXPECT_EQ(decoded[0], pages[0]);
    EXPECT_EQ(decoded[1], pages[1]);

    pages[2].reset();  // a page nobody holds any longer is passed by
    decoded[0]->Pixels();
    decoded[1]->Pixels();
    decoded.clear();
    decoder.Drain();
    decoded = decoder.TakeDecoded();
    ASSERT_EQ(decoded.size(), 2u);
    EXPECT_EQ(decoded[0], pages[3]);
    EXPECT_EQ(decoded[1], pages[4]);
}

TEST_F(Decoding, AFileOfAnotherSizeGivesAClearPage) {
    TextureDecoder decoder;
    auto page = Texture::FromFile(files[0], kSide * 2, kSide);
    decoder.Prefetch(page);
    decoder.Drain();
    EXPECT_TRUE(decoder.TakeDecoded().empty());
    EXPECT_EQ(page->Pixels(), std::vector<uint8_t>(kPageBytes * 2, 0));
}

TEST_F(Decoding, AHurriedPageIsReadBeforeThoseQueuedAheadOfIt) {
    // One worker holding one page at a time: it reads a page, waits for it to be taken, and
    // then reads the next in its queue. It may have begun the first page before the hurry.
    TextureDecoder decoder(kPageBytes, 1);
    auto pages = Pages();
    for (const auto& page : pages) decoder.Prefetch(page);
    decoder.Hurry(*pages[4]);
    decoder.Hurry(*pages[3]);  // behind the page hurried before it
    std::vector<std::shared_ptr<const Texture>> order;
    for (int i = 0; i < 3; ++i) {
        decoder.Drain();
        auto decoded = decoder.TakeDecoded();
        ASSERT_EQ(decoded.size(), 1u) << i;
        decoded[0]->Pixels();
        order.push_back(decoded[0]);
    }
    if (order[0] == pages[0]) order.erase(order.begin());
    EXPECT_EQ(order[0], pages[4]);
    EXPECT_EQ(order[1], pages[3]);
}
