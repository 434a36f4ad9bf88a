// What reaches the GPU is the picture: a page uploaded a band at a time ahead of its first
// draw, its grey picture made on the decoder's worker and sent the same way, and a painted page
// that re-sends only the rows it changed, draw what their pixels say.
#include "engine/Runtime.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextureDecoder.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

#include "support/Pictures.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>

using namespace engine;

namespace {

// The design height is 1920; a 960-pixel picture shows the world at half scale, so a 64-pixel
// sprite at the centre covers picture rows 464..495.
constexpr int kPictureWidth = 540;
constexpr int kPictureHeight = 960;

struct Uploads : ::testing::Test {
    std::filesystem::path root;
    std::unique_ptr<Runtime> run;
    std::unique_ptr<Window> window;
    std::unique_ptr<Renderer> renderer;
    Camera* camera = nullptr;
    SpriteRenderer* sprite = nullptr;

    void SetUp() override {
        root = std::filesystem::temp_directory_path() /
               ("texture-upload-" + std::to_string(::getpid()));
        std::filesystem::create_directories(root);
        run = std::make_unique<Runtime>(Runtime::Options{});
        RegisterRenderTypes(run->Types());
        std::string error;
        window =
            Window::Open({.allowOffscreen = true, .driver = "offscreen", .hidden = true}, error);
        ASSERT_TRUE(window) << error;
        renderer = std::make_unique<Renderer>(window->Queue());
        SceneObject& eye = run->World().CreateObject("Camera");
        camera = eye.AddComponent<Camera>();
        camera->SetBackgroundColor(Color::FromBytes(0, 0, 0));
        sprite = run->World().CreateObject("Page").AddComponent<SpriteRenderer>();
    }
    void TearDown() override {
        run->World().Shutdown();
        renderer.reset();
        window.reset();
        run.reset();
        std::filesystem::remove_all(root);
    }

    // The colour of the picture's pixel x, y (from the top left) as the camera sees it.
    Color Seen(int x, int y) {
        auto picture =
            renderer->RenderToPicture(run->World(), *camera, kPictureWidth, kPictureHeight);
        return picture->GetPixel(x, kPictureHeight - 1 - y);
    }
};

// A page of horizontal stripes, one colour per band of rows.
std::shared_ptr<Texture> Stripes(int side, int bands) {
    auto page = std::make_shared<Texture>(side, side);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            page->SetPixel(x, y, Color::FromBytes(255 * (y * bands / side) / bands, 0, 200));
    return page;
}

}  // namespace

TEST_F(Uploads, APageSentAheadInBandsDrawsWhole) {
    // Taller than one frame's share of uploads, so that it goes over several frames.
    const int side = 1200;
    ASSERT_GT(static_cast<size_t>(side) * side * 4, Renderer::kAheadBytesPerFrame);
    ASSERT_TRUE(Stripes(side, 4)->SavePng(root / "page.png"));
    auto page = Texture::FromFile(root / "page.png", side, side);
    auto& decoder = run->Service<TextureDecoder>();
    decoder.Prefetch(page);
    decoder.Drain();
    sprite->SetSprite(Sprite::Whole(page));
    renderer->Render(run->World());  // the first band goes up; the draw sends the rest

    const auto expected = Texture::LoadPng(root / "page.png");
    for (int band = 0; band < 4; ++band) {
        const int row = band * side / 4 + side / 8;  // the middle of each band, from the top
        const int y = kPictureHeight / 2 - side / 4 + row / 2;
        const Color want = expected->GetPixel(side / 2, side - 1 - row);
        const Color seen = Seen(kPictureWidth / 2, y);
        EXPECT_TRUE(test::Near(seen, want)) << "band " << band << ": " << test::Show(seen);
    }
}

TEST_F(Uploads, AGreyPictureMadeAheadDrawsAsTheGreyOfTheFile) {
    const int side = 1200;
    ASSERT_TRUE(Stripes(side, 4)->SavePng(root / "page.png"));
    auto page = Texture::FromFile(root / "page.png", side, side);
    auto& decoder = run->Service<TextureDecoder>();
    decoder.PrefetchGrey(page);
    decoder.Drain();
    sprite->SetSprite(Sprite::Whole(page));
    sprite->SetMaterial(Material::Grey);
    renderer->Render(run->World());  // one band goes up ahead; the grey draw sends the rest

    auto grey = Texture::LoadPng(root / "page.png");
    Texture::ToGrey(grey->MutablePixels());
    for (int band = 0; band < 4; ++band) {
        const int row = band * side / 4 + side / 8;
        const int y = kPictureHeight / 2 - side / 4 + row / 2;
        const Color want = grey->GetPixel(side / 2, side - 1 - row);
        const Color seen = Seen(kPictureWidth / 2, y);
        EXPECT_TRUE(test::Near(seen, want)) << "band " << band << ": " << test::Show(seen);
        EXPECT_NEAR(seen.r, seen.b, 0.02f) << "band " << band << " is grey";
    }
}

TEST_F(Uploads, APaintedPageResendsTheRowsItChangedAndKeepsTheOthers) {
    auto page = std::make_shared<Texture>(64, 64);
    const Color green = Color::FromBytes(0, 255, 0);
    const Color red = Color::FromBytes(255, 0, 0);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) page->SetPixel(x, y, green);
    page->Apply();
    sprite->SetSprite(Sprite::Whole(page));
    EXPECT_TRUE(test::Near(Seen(270, 470), green));

    // Rows 0..7 from the top turn red: only they are sent again.
    for (int y = 56; y < 64; ++y)
        for (int x = 0; x < 64; ++x) page->SetPixel(x, y, red);
    page->ApplyRows(0, 8);
    EXPECT_TRUE(test::Near(Seen(270, 465), red)) << "a changed row";
    EXPECT_TRUE(test::Near(Seen(270, 490), green)) << "an unchanged row";

    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) page->SetPixel(x, y, red);
    page->Apply();  // a change anywhere sends the whole page
    EXPECT_TRUE(test::Near(Seen(270, 490), red));
}
