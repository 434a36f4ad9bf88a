// Renders a small scene of world sprites and canvases into a picture without a display and
// checks the pixels that show order, colour, masks, fills and clean premultiplied edges.
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/text/Fonts.h"
#include "engine/time/Time.h"
#include "engine/types/TypeRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTypes.h"

#include <SDL.h>
#include "AllocationCount.h"

#include "support/Pictures.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <new>
#include <tuple>

using namespace engine;

namespace {

const std::filesystem::path kFixtures = SNACK_FIXTURES;
const std::filesystem::path kOutput = SNACK_TEST_OUTPUT;

SpriteRef LoadSprite(const std::string& name, Border border = {}) {
    auto texture = Texture::LoadPng(kFixtures / "render" / (name + ".png"));
    EXPECT_TRUE(texture) << name;
    auto sprite = Sprite::Whole(texture, name);
    sprite->border = border;
    return sprite;
}

// A soft white disc whose clear pixels are black: drawn without premultiplying, its scaled
// edge would show a dark ring.
SpriteRef SoftDisc() {
    constexpr int n = 32;
    std::vector<uint8_t> rgba(n * n * 4, 0);
    for (int y = 0; y < n; ++y) {
        for (int x = 0; x < n; ++x) {
            const float d = std::hypot(x + 0.5f - n / 2.0f, y + 0.5f - n / 2.0f);
            const float a = std::clamp(n / 2.0f - 2.0f - d, 0.0f, 1.0f);
            uint8_t* p = &rgba[(y * n + x) * 4];
            if (a > 0) p[0] = p[1] = p[2] = 255;
            p[3] = static_cast<uint8_t>(a * 255);
        }
    }
    return Sprite::Whole(Texture::FromStraightRgba(n, n, rgba.data(), "disc"), "disc");
}

using test::Near;
using test::Picture;
using test::Show;

float Luma(const Color& c) { return 0.3f * c.r + 0.59f * c.g + 0.11f * c.b; }

struct Gallery : ::testing::Test {
    TypeRegistry types;
    Time time;
    std::unique_ptr<Scene> scene;
    std::unique_ptr<Window> window;
    std::unique_ptr<Renderer> renderer;
    FontLibrary fonts;

    const Color wall = Color::FromBytes(0xA4, 0xE3, 0xCC);
    const Color red = Color::FromBytes(0xEB, 0x4B, 0x4B);
    const Color blue = Color::FromBytes(0x38, 0x9F, 0xEE);

    void SetUp() override {
        RegisterRenderTypes(types);
        RegisterUiTypes(types);
        scene = std::make_unique<Scene>(types, time);
        std::string error;
        window =
            Window::Open({.allowOffscreen = true, .driver = "offscreen", .hidden = true}, error);
        ASSERT_TRUE(window) << error;
        renderer = std::make_unique<Renderer>(window->Queue());
        ASSERT_TRUE(fonts.LoadDefaults()) << fonts.Error();
        TextServices::Of(*scene).fonts = &fonts;
    }
    void TearDown() override {
        scene->Shutdown();
        renderer.reset();
        window.reset();
    }

    SceneObject& Ui(const std::string& name, SceneObject& parent, glm::vec2 at, glm::vec2 size) {
        SceneObject& o = scene->CreateObject(name, &parent);
        o.Transform().SetIsRect(true);
        o.Transform().SetAnchoredPosition(at);
        o.Transform().SetSizeDelta(size);
        return o;
    }
    Image& Box(const std::string& name, SceneObject& parent, glm::vec2 at, glm::vec2 size,
               Color color, SpriteRef sprite = nullptr) {
        Image* image = Ui(name, parent, at, size).AddComponent<Image>();
        image->SetColor(color);
        image->SetSprite(std::move(sprite));
        return *image;
    }
    // An 8 x 8 green page whose top-left quarter is a white block, its white spot.
    static std::shared_ptr<Texture> GreenPage(const std::string& name) {
        std::vector<uint8_t> rgba(8 * 8 * 4, 255);
        for (int i = 0; i < 64; ++i) {
            if (i % 8 >= 4 || i / 8 >= 4) rgba[i * 4] = rgba[i * 4 + 2] = 0;
        }
        auto page = Texture::FromStraightRgba(8, 8, rgba.data(), name);
        page->SetWhiteSpot(2.0f / 8, 2.0f / 8);
        return page;
    }
    SpriteRenderer& World(const std::string& name, SpriteRef sprite, glm::vec3 at, int order) {
        SceneObject& o = scene->CreateObject(name);
        o.Transform().SetLocalPosition(at);
        auto* r = o.AddComponent<SpriteRenderer>();
        r->SetSprite(std::move(sprite));
        r->SetSortingOrder(order);
        return *r;
    }
};

}  // namespace

TEST_F(Gallery, PictureShowsOrderMasksFillsTextAndCleanEdges) {
    SceneObject& cameraObject = scene->CreateObject("Camera");
    Camera* camera = cameraObject.AddComponent<Camera>();
    camera->SetBackgroundColor(wall);

    // World: a scrolled floor strip, a box under a coin (added first, drawn last by order) and
    // a disc scaled up over the wall.
    SpriteRenderer& floor = World("Floor", LoadSprite("floor"), {0, -760, 0}, 0);
    floor.SetDrawMode(SpriteDrawMode::Tiled);
    floor.SetSize({1080, 280});
    floor.SetTextureOffset({0.5f, 0.0f});
    SpriteRenderer& coinSprite = World("Coin", LoadSprite("coin"), {-300, -500, 0}, 2);
    World("Box", LoadSprite("box"), {-340, -500, 0}, 1);
    SpriteRenderer& disc = World("Disc", SoftDisc(), {300, -450, 0}, 3);
    disc.Transform().SetLocalScale({8, 8, 1});
    World("Candy", LoadSprite("snack-candy"), {0, -500, 0}, 3).SetMaterial(Material::Grey);

    // Overlay canvas.
    SceneObject& root = scene->CreateObject("Canvas");
    root.AddComponent<Canvas>();
    Image& panel = Box("Panel", root, {0, 420}, {900, 700}, Color::White(),
                       LoadSprite("panel", {64, 64, 64, 64}));
    panel.SetType(ImageType::Sliced);

    // A nested canvas later in the hierarchy but sorted behind the panel.
    SceneObject& behind = Ui("Behind", root, {400, 700}, {300, 300});
    auto* nested = behind.AddComponent<Canvas>();
    nested->SetOverrideSorting(true);
    nested->SetSortingOrder(-1);
    Box("BehindSquare", behind, {0, 0}, {300, 300}, red);

    SceneObject& title = Ui("Title", root, {0, 620}, {800, 120});
    Text* english = title.AddComponent<Text>();
    english->SetText("Snack Shop 1,234");
    english->SetFontSize(82);
    english->SetOutline(true);
    SceneObject& chinese = Ui("Chinese", root, {0, 470}, {800, 110});
    Text* cjk = chinese.AddComponent<Text>();
    cjk->SetText("零食<color=#FFE45C>小店</color>");
    cjk->SetFontSize(72);
    cjk->SetOutline(true);
    SceneObject& body = Ui("Body", root, {0, 300}, {760, 150});
    Text* plain = body.AddComponent<Text>();
    plain->SetText("Plain <b>ink</b> <i>on</i> paper wraps onto a second line");
    plain->SetColor(Color::FromBytes(0x5A, 0x2D, 0x22));
    plain->SetFontSize(46);

    Image& track = Box("Track", root, {0, 150}, {600, 60}, Color::White(), LoadSprite("bar-track"));
    (void)track;
    Image& bar = Box("Bar", root, {0, 150}, {600, 60}, Color::White(), LoadSprite("bar-green"));
    bar.SetType(ImageType::Filled);
    bar.SetFillMethod(FillMethod::Horizontal);
    bar.SetFillAmount(0.5f);

    Image& ring = Box("Ring", root, {-380, -150}, {200, 200}, blue);
    ring.SetType(ImageType::Filled);
    ring.SetFillMethod(FillMethod::Radial360);
    ring.SetFillAmount(0.75f);

    SceneObject& window = Ui("Window", root, {150, -150}, {300, 200});
    window.AddComponent<RectMask>();
    Box("Inside", window, {0, 0}, {500, 140}, blue);

    SceneObject& faded = Ui("Faded", root, {-380, -320}, {150, 80});
    faded.AddComponent<CanvasGroup>()->SetAlpha(0.0f);
    Box("Ghost", faded, {0, 0}, {150, 80}, red);

    Picture shot{renderer->RenderScreenToPicture(*scene, 540, 960)};
    ASSERT_TRUE(shot.texture);
    ASSERT_TRUE(shot.texture->SavePng(kOutput / "render-gallery.png"));

    EXPECT_TRUE(Near(shot.At({-480, 900}), wall)) << Show(shot.At({-480, 900}));
    // The coin (order 2) is over the box (order 1): its gold rim, not the box's ribbon.
    const Color coin = shot.At({-300 - 44, -500});
    EXPECT_GT(coin.r, 0.85f) << Show(coin);
    EXPECT_LT(coin.b, 0.45f) << Show(coin);
    coinSprite.SetSortingOrder(0);
    const Color under = Picture{renderer->RenderScreenToPicture(*scene, 540, 960)}.At({-344, -500});
    EXPECT_FALSE(Near(coin, under, 0.03f)) << "sorting order decides, not the order of creation";
    // The nested canvas sorts behind the panel where they overlap, and shows past it.
    EXPECT_FALSE(Near(shot.At({400, 720}), red)) << Show(shot.At({400, 720}));
    EXPECT_TRUE(Near(shot.At({500, 820}), red)) << Show(shot.At({500, 820}));
    // Half a bar: green on the left, the track on the right.
    const Color left = shot.At({-150, 150});
    const Color right = shot.At({150, 150});
    EXPECT_GT(left.g, left.r + 0.1f) << Show(left);
    EXPECT_FALSE(Near(left, right)) << Show(right);
    // Three quarters of a ring from the bottom, clockwise: the bottom-right quarter is empty.
    EXPECT_TRUE(Near(shot.At({-380 - 50, -150 - 50}), blue));
    EXPECT_TRUE(Near(shot.At({-380 + 50, -150 + 50}), blue));
    EXPECT_FALSE(Near(shot.At({-380 + 50, -150 - 50}), blue));
    // The mask cuts its child at the window's edge.
    EXPECT_TRUE(Near(shot.At({150 + 140, -150}), blue));
    EXPECT_FALSE(Near(shot.At({150 + 170, -150}), blue));
    // A group with alpha 0 hides its subtree.
    EXPECT_FALSE(Near(shot.At({-380, -320}), red));
    // The grey candy has no colour left.
    const Color candy = shot.At({0, -500});
    EXPECT_NEAR(candy.r, candy.g, 0.02f);
    EXPECT_NEAR(candy.g, candy.b, 0.02f);

    // Premultiplied edges: across the disc's scaled edge no pixel is darker than the wall.
    for (float x = 300 + 80; x <= 300 + 160; x += 2) {
        const Color c = shot.At({x, -450});
        EXPECT_GE(Luma(c), Luma(wall) - 0.02f) << "dark fringe at x " << x << " " << Show(c);
    }

    // Both labels have ink outlines and light fills, and every glyph was found.
    for (Text* label : {english, cjk}) {
        EXPECT_TRUE(label->MissingGlyphs().empty());
        EXPECT_FALSE(label->Overflows());
    }
    int ink = 0;
    int white = 0;
    for (float x = -400; x < 400; x += 2) {
        for (float y = 580; y < 660; y += 2) {
            const Color c = shot.At({x, y});
            if (c.r < 0.45f && c.g < 0.3f) ++ink;
            if (c.r > 0.95f && c.g > 0.95f && c.b > 0.95f) ++white;
        }
    }
    EXPECT_GT(ink, 200);
    EXPECT_GT(white, 60);
    EXPECT_EQ(plain->Report().lines, 2);
    // Thickened letters stay solid: plain ink text has pixels of full ink colour.
    int solid = 0;
    for (float x = -380; x < 380; x += 2) {
        for (float y = 300; y < 375; y += 2) {
            if (Near(shot.At({x, y}), Color::FromBytes(0x5A, 0x2D, 0x22), 0.06f)) ++solid;
        }
    }
    EXPECT_GT(solid, 150);
}

TEST_F(Gallery, CameraPictureLeavesOutOverlayAndQuadsOfOnePageBatch) {
    SceneObject& cameraObject = scene->CreateObject("Camera");
    Camera* camera = cameraObject.AddComponent<Camera>();
    camera->SetBackgroundColor(wall);
    SpriteRef coin = LoadSprite("coin");
    for (int i = 0; i < 100; ++i) World("Coin", coin, {-500.0f + i * 10, 0, 0}, i % 3);
    SceneObject& root = scene->CreateObject("Canvas");
    root.AddComponent<Canvas>();
    Box("Cover", root, {0, 0}, {1080, 1920}, red);

    Picture world{renderer->RenderToPicture(*scene, *camera, 540, 960)};
    ASSERT_TRUE(world.texture);
    EXPECT_TRUE(Near(world.At({0, 600}), wall)) << "the overlay canvas is not in the picture";
    EXPECT_EQ(renderer->Stats().drawCalls, 1) << "one texture, one call, across sorting orders";

    Picture screen{renderer->RenderScreenToPicture(*scene, 540, 960)};
    EXPECT_TRUE(Near(screen.At({0, 600}), red));
    EXPECT_EQ(renderer->Stats().drawCalls, 2);
}

TEST_F(Gallery, BarsOfAWideOrTallWindowTakeTheMarginColour) {
    Camera* camera = scene->CreateObject("Camera").AddComponent<Camera>();
    camera->SetBackgroundColor(wall);
    camera->SetMarginColor(blue);
    for (auto [width, height, barX, barY] :
         {std::tuple{1280, 720, 10, 360}, std::tuple{432, 960, 216, 10}}) {
        auto picture = renderer->RenderScreenToPicture(*scene, width, height);
        ASSERT_TRUE(picture);
        EXPECT_TRUE(Near(picture->GetPixel(barX, barY), blue))
            << width << "x" << height << ": " << Show(picture->GetPixel(barX, barY));
        EXPECT_TRUE(Near(picture->GetPixel(width / 2, height / 2), wall)) << width;
    }
}

// A graphic keeps its placed vertices between frames; each kind of change must still show.
TEST_F(Gallery, AKeptGraphicFollowsItsMoveColourFadeAndParent) {
    SceneObject& root = scene->CreateObject("Canvas");
    root.AddComponent<Canvas>();
    SceneObject& holder = Ui("Holder", root, {0, 0}, {400, 400});
    CanvasGroup* group = holder.AddComponent<CanvasGroup>();
    Image& box = Box("Box", holder, {10, 20}, {100, 50}, red);
    DrawList list;
    auto first = [&] {
        Renderer::Collect(*scene, nullptr, list);
        EXPECT_EQ(list.Commands().size(), 1u);
        return list.Vertices()[list.Indices()[list.Commands()[0].firstIndex]];
    };
    const DrawVertex before = first();
    EXPECT_EQ(first().position, before.position) << "a steady frame places it where it was";

    box.Transform().SetAnchoredPosition({30, 20});
    EXPECT_FLOAT_EQ(first().position.x, before.position.x + 20) << "its own move";
    holder.Transform().SetAnchoredPosition({0, -100});
    EXPECT_FLOAT_EQ(first().position.y, before.position.y - 100) << "its parent's move";
    box.SetColor(blue);
    EXPECT_EQ(first().color, blue.PremultipliedRgba()) << "its colour";
    group->SetAlpha(0.5f);
    EXPECT_EQ(first().color, blue.WithAlpha(0.5f).PremultipliedRgba()) << "its group's fade";

    // A rectangle stretched over its parent takes its size from there: the parent's new size,
    // or a new parent, must build its mesh again.
    Image& fill = Box("Fill", holder, {0, 0}, {0, 0}, red);
    fill.Transform().SetAnchorMin({0, 0});
    fill.Transform().SetAnchorMax({1, 1});
    auto width = [&] {
        Renderer::Collect(*scene, nullptr, list);
        EXPECT_EQ(list.Commands().size(), 2u);
        float low = 1e9f, high = -1e9f;
        const DrawCommand& command = list.Commands()[1];
        for (uint32_t i = 0; i < command.indexCount; ++i) {
            const float x = list.Vertices()[list.Indices()[command.firstIndex + i]].position.x;
            low = std::min(low, x);
            high = std::max(high, x);
        }
        return high - low;
    };
    EXPECT_FLOAT_EQ(width(), 400);
    holder.Transform().SetSizeDelta({300, 400});
    EXPECT_FLOAT_EQ(width(), 300) << "its parent's new size";
    SceneObject& wide = Ui("Wide", root, {0, 0}, {600, 100});
    fill.Transform().SetParent(&wide.Transform(), false);
    EXPECT_FLOAT_EQ(width(), 600) << "a new parent's size";
}

TEST_F(Gallery, SteadyFrameAllocatesNothing) {
    scene->CreateObject("Camera").AddComponent<Camera>();
    SpriteRef coin = LoadSprite("coin");
    for (int i = 0; i < 200; ++i) World("Coin", coin, {-500.0f + i * 5, i * 3.0f, 0}, i % 4);
    SceneObject& root = scene->CreateObject("Canvas");
    root.AddComponent<Canvas>();
    SceneObject& label = Ui("Label", root, {0, 0}, {600, 100});
    label.AddComponent<Text>()->SetText("Money 12,345");
    label.AddComponent<RectMask>();
    Box("Panel", label, {0, 0}, {500, 80}, blue);
    // A frame is recorded, then drawn on the queue's thread.
    auto frame = [&] {
        renderer->Render(*scene);
        renderer->Queue().Finish();
    };
    for (int i = 0; i < 3; ++i) frame();
    if (!alloc::Counting())
        GTEST_SKIP() << "allocations are counted only without the address sanitiser";
    const uint64_t before = alloc::Count();
    frame();
    EXPECT_EQ(alloc::Count(), before);
    EXPECT_LE(renderer->Stats().drawCalls, 4);
}

TEST(Window, RefusesToRunUnseenUnlessAllowed) {
    std::string error;
    EXPECT_FALSE(Window::Open({.driver = "offscreen"}, error));
    EXPECT_NE(error.find("no display"), std::string::npos) << error;
}

TEST(Fonts, AnswerOnlyTheFamilyAsked) {
    EXPECT_TRUE(FontLibrary::Find("Quicksand", "Bold"));
    EXPECT_FALSE(FontLibrary::Find("No Such Family Anywhere", "Regular"))
        << "fontconfig's substitute is refused";
}

TEST_F(Gallery, BatchesGatherAcrossOtherPagesOnlyWhereNothingBetweenOverlaps) {
    auto solid = [](const char* name) {
        std::vector<uint8_t> rgba(4 * 4 * 4, 255);
        return Sprite::Whole(Texture::FromStraightRgba(4, 4, rgba.data(), name), name);
    };
    SpriteRef a = solid("a");
    SpriteRef b = solid("b");
    SceneObject& root = scene->CreateObject("Canvas");
    root.AddComponent<Canvas>();
    // A row of icons from two pages in turn, none over another: one call per page.
    for (int i = 0; i < 6; ++i) {
        Box("Icon", root, {-450.0f + i * 180, 400}, {100, 100}, i % 2 ? blue : red, i % 2 ? b : a);
    }
    // A stack where the order shows: red, blue over it, red again on top.
    Box("Under", root, {0, -500}, {300, 300}, red, a);
    Box("Middle", root, {0, -500}, {200, 200}, blue, b);
    Box("Top", root, {0, -500}, {80, 80}, red, a);

    Picture shot{renderer->RenderScreenToPicture(*scene, 540, 960)};
    ASSERT_TRUE(shot.texture);
    EXPECT_EQ(renderer->Stats().drawCalls, 3);
    for (int i = 0; i < 6; ++i) {
        EXPECT_TRUE(Near(shot.At({-450.0f + i * 180, 400}), i % 2 ? blue : red)) << i;
    }
    EXPECT_TRUE(Near(shot.At({0, -500}), red)) << Show(shot.At({0, -500}));
    EXPECT_TRUE(Near(shot.At({70, -500}), blue)) << Show(shot.At({70, -500}));
    EXPECT_TRUE(Near(shot.At({130, -500}), red)) << Show(shot.At({130, -500}));
}

TEST_F(Gallery, PlainColourDrawsFromAPagesWhiteSpotAndWhatCannotShowSplitsNoBatch) {
    // A green page with a white block in its top-left corner; the icon is its green quarter.
    auto page = GreenPage("page");
    auto icon = Sprite::Whole(page, "icon");
    icon->uv = {0.5f, 0.5f, 1.0f, 1.0f};
    std::vector<uint8_t> other(4 * 4 * 4, 255);
    SpriteRef elsewhere = Sprite::Whole(Texture::FromStraightRgba(4, 4, other.data()), "other");
    const Color green{0, 1, 0, 1};

    SceneObject& root = scene->CreateObject("Canvas");
    root.AddComponent<Canvas>();
    Box("Under", root, {0, -500}, {300, 300}, Color{1, 1, 1, 1}, icon);
    Box("Plain", root, {0, -500}, {200, 200}, blue);
    Box("Top", root, {0, -500}, {80, 80}, Color{1, 1, 1, 1}, icon);
    // An invisible catcher of taps from another page over everything, and a row scrolled out
    // of its mask: neither shows, so neither keeps the last icon out of the page's call.
    Box("Catcher", root, {0, 0}, {1080, 1920}, Color{1, 1, 1, 0}, elsewhere);
    SceneObject& strip = Ui("Strip", root, {0, 200}, {200, 100});
    strip.AddComponent<RectMask>();
    Box("ScrolledAway", strip, {400, 0}, {100, 100}, red, elsewhere);
    Box("Last", root, {0, 400}, {100, 100}, Color{1, 1, 1, 1}, icon);

    Picture shot{renderer->RenderScreenToPicture(*scene, 540, 960)};
    ASSERT_TRUE(shot.texture);
    EXPECT_EQ(renderer->Stats().drawCalls, 1);
    EXPECT_EQ(renderer->Stats().culled, 2);
    EXPECT_TRUE(Near(shot.At({0, -500}), green)) << Show(shot.At({0, -500}));
    EXPECT_TRUE(Near(shot.At({70, -500}), blue)) << Show(shot.At({70, -500}));
    EXPECT_TRUE(Near(shot.At({130, -500}), green)) << Show(shot.At({130, -500}));
    EXPECT_TRUE(Near(shot.At({0, 400}), green)) << Show(shot.At({0, 400}));
}

TEST_F(Gallery, AGuestPictureDrawsFromItsHostsTextureInTheHostsCallsAndShowsItsNewRows) {
    // The host: green, with a white block in its top-left corner; its icon is the green quarter.
    auto host = GreenPage("host");
    auto icon = Sprite::Whole(host, "icon");
    icon->uv = {0.5f, 0.5f, 1.0f, 1.0f};
    // The guest, narrower than the host: a red top half over a blue bottom half.
    std::vector<uint8_t> two(4 * 4 * 4, 255);
    for (int i = 0; i < 16; ++i) {
        uint8_t* p = &two[i * 4];
        if (i / 4 < 2)
            p[1] = p[2] = 0;  // red
        else
            p[0] = p[1] = 0;  // blue
    }
    auto guest = Texture::FromStraightRgba(4, 4, two.data(), "guest");
    guest->ShareGpu(host);
    ASSERT_EQ(host->GpuHeight(), 8 + Texture::kGpuEdgeRows + 4);
    auto bottom = Sprite::Whole(guest, "bottom");
    bottom->uv = {0.0f, 0.5f, 1.0f, 1.0f};
    const Color green{0, 1, 0, 1};
    const Color pureBlue{0, 0, 1, 1};

    SceneObject& root = scene->CreateObject("Canvas");
    root.AddComponent<Canvas>();
    Box("Under", root, {0, -500}, {300, 300}, Color{1, 1, 1, 1}, icon);
    Box("Middle", root, {0, -500}, {200, 200}, Color{1, 1, 1, 1}, bottom);
    Box("Top", root, {0, -500}, {80, 80}, Color{1, 1, 1, 1}, icon);
    Box("Plain", root, {0, 400}, {100, 100}, red);
    // Grey draws from copies of the picture alone: the host's and the guest's own.
    Box("GreyHost", root, {-300, 0}, {100, 100}, Color{1, 1, 1, 1}, icon)
        .SetMaterial(Material::Grey);
    Box("GreyGuest", root, {300, 0}, {100, 100}, Color{1, 1, 1, 1}, bottom)
        .SetMaterial(Material::Grey);

    // The first frame makes the host's texture; until then the guest draws from its own. The
    // picture is the same either way.
    for (const int calls : {5, 3}) {
        Picture shot{renderer->RenderScreenToPicture(*scene, 540, 960)};
        ASSERT_TRUE(shot.texture);
        EXPECT_EQ(renderer->Stats().drawCalls, calls)
            << "then host, guest and plain colour in one call, and one grey call for each";
        EXPECT_NEAR(Luma(shot.At({-300, 0})), 150.0f / 255, 0.05f) << Show(shot.At({-300, 0}));
        EXPECT_NEAR(Luma(shot.At({300, 0})), 29.0f / 255, 0.05f) << Show(shot.At({300, 0}));
        EXPECT_TRUE(Near(shot.At({0, -500}), green)) << Show(shot.At({0, -500}));
        EXPECT_TRUE(Near(shot.At({70, -500}), pureBlue)) << Show(shot.At({70, -500}));
        EXPECT_TRUE(Near(shot.At({130, -500}), green)) << Show(shot.At({130, -500}));
        EXPECT_TRUE(Near(shot.At({0, 400}), red)) << Show(shot.At({0, 400}));
    }

    // The guest's bottom rows turn white: only they go up again, into the host's texture.
    for (size_t i = 8 * 4; i < guest->MutablePixels().size(); ++i) guest->MutablePixels()[i] = 255;
    guest->ApplyRows(2, 2);
    Picture again{renderer->RenderScreenToPicture(*scene, 540, 960)};
    ASSERT_TRUE(again.texture);
    EXPECT_TRUE(Near(again.At({70, -500}), Color{1, 1, 1, 1})) << Show(again.At({70, -500}));
    EXPECT_TRUE(Near(again.At({130, -500}), green)) << Show(again.At({130, -500}));
}

TEST_F(Gallery, APageDrawnOnlyWhereAppliedGrowsOnTheGpuAsItsRowsFill) {
    // Like the glyph page: filled from the top, its GPU texture only as tall as its rows so far.
    constexpr int kHeight = 1024;
    auto page = std::make_shared<Texture>(8, kHeight, "page");
    page->SetDrawnOnlyWhereApplied(true);
    auto paint = [&](int top, uint8_t r, uint8_t b) {
        for (int y = top; y < top + 8; ++y) {
            for (int x = 0; x < 8; ++x) {
                uint8_t* p = &page->MutablePixels()[(static_cast<size_t>(y) * 8 + x) * 4];
                p[0] = r;
                p[1] = 0;
                p[2] = b;
                p[3] = 255;
            }
        }
        page->ApplyRows(top, 8);
    };
    auto rows = [&](int top) {
        auto sprite = Sprite::Whole(page, "rows");
        sprite->uv = {0.0f, (top + 2.0f) / kHeight, 1.0f, (top + 6.0f) / kHeight};
        return sprite;
    };
    SceneObject& root = scene->CreateObject("Canvas");
    root.AddComponent<Canvas>();
    paint(0, 255, 0);
    Box("Early", root, {0, 300}, {100, 100}, Color{1, 1, 1, 1}, rows(0));
    Picture first{renderer->RenderScreenToPicture(*scene, 540, 960)};
    ASSERT_TRUE(first.texture);
    const Color pureRed{1, 0, 0, 1};
    EXPECT_TRUE(Near(first.At({0, 300}), pureRed)) << Show(first.At({0, 300}));

    // Rows far below those the texture was made with: made again, taller, and both show.
    paint(600, 0, 255);
    Box("Late", root, {0, -300}, {100, 100}, Color{1, 1, 1, 1}, rows(600));
    Picture second{renderer->RenderScreenToPicture(*scene, 540, 960)};
    ASSERT_TRUE(second.texture);
    EXPECT_TRUE(Near(second.At({0, 300}), pureRed)) << Show(second.At({0, 300}));
    EXPECT_TRUE(Near(second.At({0, -300}), Color{0, 0, 1, 1})) << Show(second.At({0, -300}));
}

TEST_F(Gallery, AScreenDrawnAsideIsReadBackAsItWasWhenDrawn) {
    SceneObject& root = scene->CreateObject("Canvas");
    root.AddComponent<Canvas>();
    Image& patch = Box("Patch", root, {0, 0}, {200, 200}, red);
    auto read = renderer->DrawScreenAside(*scene, 540, 960);
    // A frame drawn in between, with the patch changed, neither shows in it nor is spoilt by it.
    patch.SetColor(Color{0, 1, 0, 1});
    renderer->Render(*scene);
    Picture photo{read()};
    ASSERT_TRUE(photo.texture);
    EXPECT_TRUE(Near(photo.At({0, 0}), red)) << Show(photo.At({0, 0}));
    Picture now{renderer->RenderScreenToPicture(*scene, 540, 960)};
    ASSERT_TRUE(now.texture);
    EXPECT_TRUE(Near(now.At({0, 0}), Color{0, 1, 0, 1})) << Show(now.At({0, 0}));
}

TEST_F(Gallery, APictureFromAFileGivesItsPixelsBackAfterUploadAndAPaintedOneKeepsItsPaint) {
    scene->CreateObject("Camera").AddComponent<Camera>();
    auto read = Texture::LoadPng(kFixtures / "render" / "coin.png");
    auto painted = Texture::LoadPng(kFixtures / "render" / "coin.png");
    ASSERT_TRUE(read && painted);
    const std::vector<uint8_t> original = read->Pixels();
    painted->SetPixel(0, 0, Color{0, 0, 1, 1});
    painted->Apply();
    World("Read", Sprite::Whole(read, "read"), {-200, 0, 0}, 0);
    World("Painted", Sprite::Whole(painted, "painted"), {200, 0, 0}, 0);
    renderer->Render(*scene);
    EXPECT_EQ(read->Pixels(), original);
    EXPECT_TRUE(Near(painted->GetPixel(0, 0), Color{0, 0, 1, 1}));
}
