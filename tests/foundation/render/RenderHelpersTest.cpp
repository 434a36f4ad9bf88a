/*
 * Checks the colour, texture and component helpers used for drawing. The colour and texture tests
 * work on plain values and small textures filled in memory, while the last two build a Runtime
 * with real scene objects. Image, Label and Glow are empty components that serve as requirements,
 * which Tint declares and SoftTint takes over through its base. Clamping differs between helpers:
 * the channel setters of ColorExtension clamp, but the sprite setter and the HTML output don't.
 */
#include "foundation/render/ColorExtension.h"
#include "foundation/render/RenderExtension.h"
#include "foundation/render/TextureUtil.h"

#include "engine/Runtime.h"
#include "engine/types/TypeRegistry.h"

#include <gtest/gtest.h>

using namespace foundation;
using engine::Color;

namespace {

TEST(ColorExtension, ChannelsClampAndPackInBase255) {
    EXPECT_EQ(ColorExtension::SetR({0.2f, 0.3f, 0.4f, 0.5f}, 1.7f), Color(1, 0.3f, 0.4f, 0.5f));
    EXPECT_EQ(ColorExtension::SetA(Color::White(), -1).a, 0);
    // Each channel is scaled to 0..255 and packed as red * 65025 + green * 255 + blue, where 65025
    // is 255 * 255. Full green alone is therefore 65025 and full blue alone is 255.
    const std::pair<Color, int> packed[] = {{Color::White(), 255 * 65025 + 255 * 255 + 255},
                                            {{0, 1, 0, 1}, 65025},
                                            {{0, 0, 1, 1}, 255}};
    for (auto [color, value] : packed) EXPECT_EQ(ColorExtension::GetRgbValue(color), value);
    EXPECT_EQ(ColorExtension::GetHtmlRgb({1, 0, 0, 1}), "#ff0000");
    EXPECT_EQ(ColorExtension::GetHtmlRgba(Color::White()), "#ffffffff");
    // The channel isn't clamped: 2 * 255 is 510, or 1fe in hex, so the text grows by a digit.
    EXPECT_EQ(ColorExtension::GetHtmlRgb({2, 0, 0, 1}), "#1fe0000");
}

TEST(ColorExtension, HsvAndHtmlSetters) {
    // Hue runs from 0 to 1 for the full circle, so green at 120 degrees is one third and blue at
    // 240 is two thirds.
    EXPECT_FLOAT_EQ(ColorExtension::GetH({0, 1, 0, 1}), 1.0f / 3.0f);
    EXPECT_FLOAT_EQ(ColorExtension::GetS({0.5f, 0.5f, 0.5f, 1}), 0);
    const Color blue = ColorExtension::SetH({1, 0, 0, 0.5f}, 2.0f / 3.0f);
    EXPECT_NEAR(blue.b, 1, 1e-6f);
    EXPECT_NEAR(blue.r, 0, 1e-6f);
    EXPECT_EQ(blue.a, 0.5f);
    // Every # is dropped, wherever it stands. With six digits left the alpha is kept from the
    // colour passed in, here 0.
    EXPECT_EQ(ColorExtension::SetHtml(Color::Clear(), "#ff##0000"), Color(1, 0, 0, 0));
    // The short three-digit form is refused just like text that isn't hex.
    EXPECT_THROW(ColorExtension::SetHtml(Color::White(), "#fff"), std::invalid_argument);
    EXPECT_THROW(ColorExtension::SetHtml(Color::White(), "zz0000"), std::invalid_argument);
    EXPECT_EQ(ColorEx::GetColorByEnum(static_cast<ColorEnum>(10)), Color::Clear());
    EXPECT_EQ(ColorEx::GetColorByEnum(ColorEnum::Grey), ColorEx::GetColorByEnum(ColorEnum::Gray));
}

TEST(TextureUtil, ClipKeepsTheOpaqueBlock) {
    engine::Texture texture(8, 6);
    // Filled first so that the pixels outside the block are known to be transparent.
    TextureUtil::ClearWithColor(texture, Color::Clear());
    for (int x = 2; x <= 5; ++x) {
        for (int y = 1; y <= 3; ++y) texture.SetPixel(x, y, Color::FromBytes(x * 10, y * 10, 0));
    }
    auto clipped = TextureUtil::ClipBlank(texture);
    ASSERT_TRUE(clipped);
    // Both borders belong to the block: 5 - 2 + 1 = 4 columns and 3 - 1 + 1 = 3 rows. Its lower
    // corner (2,1) becomes (0,0).
    EXPECT_EQ(clipped->Width(), 4);
    EXPECT_EQ(clipped->Height(), 3);
    EXPECT_EQ(clipped->GetPixel(0, 0), texture.GetPixel(2, 1));
    EXPECT_EQ(clipped->GetPixel(3, 2), texture.GetPixel(5, 3));

    engine::Texture empty(3, 2);
    TextureUtil::ClearWithColor(empty, Color::Clear());
    // With no opaque pixel there is no block to cut out, and the result keeps the full width.
    EXPECT_EQ(TextureUtil::ClipBlank(empty)->Width(), 3);
}

TEST(TextureUtil, BlendByTheSourceAlpha) {
    const std::pair<float, float> cases[] = {
        {1, 1}, {0, 1}, {0.5f, 0.75f}};  // alpha, written alpha
    // Alpha is blended by the same weight as the colours: alpha * alpha + (1 - alpha) * 1. For 0.5
    // that is 0.25 + 0.5 = 0.75, and both 0 and 1 give 1.
    for (auto [alpha, written] : cases) {
        engine::Texture base(2, 2), top(1, 1);
        TextureUtil::ClearWithColor(base, {0, 0, 1, 1});
        TextureUtil::ClearWithColor(top, {1, 0, 0, alpha});
        const uint32_t version = base.Version();
        TextureUtil::DrawTextureTrans(1, 1, 1, 1, base, top);
        // The pixels are written but the version stays, so applying the texture is left to the
        // caller.
        EXPECT_EQ(base.Version(), version) << "not applied";
        EXPECT_NEAR(base.GetPixel(1, 1).a, written, 0.01f) << alpha;
        EXPECT_EQ(base.GetPixel(0, 0), Color(0, 0, 1, 1));
    }
}

struct Image : engine::Component {};
struct Label : engine::Component {};
struct Glow : engine::Component {};
struct Tint : engine::Component {
    static void Describe(engine::Type<Tint>& type) {
        // One of these is enough, and their order sets which is preferred. The second attribute
        // needs both of its components.
        type.Attribute(RequireOneOfComponents{{typeid(Image), typeid(Label), typeid(Glow)}});
        type.Attribute(RequireComponents{{typeid(Label), typeid(Glow)}});
    }
};
struct SoftTint : Tint {
    static void Describe(engine::Type<SoftTint>& type) { type.Base<Tint>(); }
};

TEST(RenderExtension, DeclaredComponentsAreFoundInListedOrder) {
    engine::Runtime run{engine::Runtime::Options{}};
    // The plus sign turns each lambda into a plain function pointer; without it the entries would
    // have different types and couldn't share a list.
    for (auto* add : {+[](engine::TypeRegistry& t) { t.Add<Image>("Image"); },
                      +[](engine::TypeRegistry& t) { t.Add<Label>("Label"); },
                      +[](engine::TypeRegistry& t) { t.Add<Glow>("Glow"); },
                      +[](engine::TypeRegistry& t) { t.Add<Tint>("Tint"); },
                      +[](engine::TypeRegistry& t) { t.Add<SoftTint>("SoftTint"); }}) {
        add(run.Types());
    }
    auto& target = run.World().CreateObject("Target");
    // Added before the label on purpose: Find must return the label because it is listed earlier,
    // not the component that was added first.
    auto* glow = target.AddComponent<Glow>();
    auto* label = target.AddComponent<Label>();
    const auto& soft = run.Types().Get<SoftTint>();
    EXPECT_EQ(RequireOneOfComponents::Find(soft, target), label);
    EXPECT_TRUE(RequireComponents::Check(soft, target));
    // Removes the component at once, so the check on the next line already misses it.
    target.OwnerScene().DestroyImmediate(*glow);
    EXPECT_FALSE(RequireComponents::Check(soft, target));
    // A type that declares no requirements passes on any object.
    EXPECT_TRUE(RequireComponents::Check(run.Types().Get<Image>(), target));
}

TEST(RenderExtension, CameraScaleVisibilityAndSpriteChannels) {
    engine::Runtime run{engine::Runtime::Options{}};
    auto& eye = run.World().CreateObject("Camera");
    auto* camera = eye.AddComponent<engine::Camera>();
    for (float size : {960.0f, 300.0f, 1.5f}) {
        camera->SetOrthographicSize(size);
        // The two factors must be inverses at any zoom, so their product is 1 for large and small
        // sizes alike.
        EXPECT_NEAR(
            CameraExtension::UnitsPerPixel(*camera) * CameraExtension::PixelsPerUnit(*camera), 1,
            1e-6f);
    }
    // The loop ends at size 1.5, so the size is set again. The view is then 960 up and 540 to the
    // right of its centre.
    camera->SetOrthographicSize(960);
    auto& object = run.World().CreateObject("Sprite");
    auto* sprite = object.AddComponent<engine::SpriteRenderer>();
    auto picture = std::make_shared<engine::Sprite>();
    picture->size = {100, 100};
    sprite->SetSprite(picture);
    EXPECT_TRUE(RendererExtension::IsVisibleFrom(*sprite, *camera));
    // The sprite is 100 wide, so here it covers 530 to 630 and is partly in view. At 700 it starts
    // at 650 and is fully outside.
    object.Transform().SetPosition({580, 0, 0});  // crosses the right edge at 540
    EXPECT_TRUE(RendererExtension::IsVisibleFrom(*sprite, *camera));
    object.Transform().SetPosition({700, 0, 0});
    EXPECT_FALSE(RendererExtension::IsVisibleFrom(*sprite, *camera));

    SpriteRenderExtension::SetColorG(*sprite, 1.5f);
    EXPECT_EQ(sprite->Color(), Color(1, 1.5f, 1, 1));
}

}  // namespace
