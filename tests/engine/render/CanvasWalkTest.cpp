#include "engine/render/CanvasWalk.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "engine/types/TypeRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/UiTypes.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>

using namespace engine;

namespace {

// A kept walk into a list that keeps what it held, and so keeps whole subtrees in which nothing
// changed, must draw what a fresh walk into a new list draws, after every kind of change.
struct CanvasWalkTest : ::testing::Test {
    TypeRegistry types;
    Time time;
    std::unique_ptr<Scene> scene;

    void SetUp() override {
        RegisterRenderTypes(types);
        RegisterUiTypes(types);
        scene = std::make_unique<Scene>(types, time);
    }
    void TearDown() override { scene->Shutdown(); }

    SceneObject& Ui(const std::string& name, SceneObject& parent, glm::vec2 at) {
        SceneObject& o = scene->CreateObject(name, &parent);
        o.Transform().SetIsRect(true);
        o.Transform().SetAnchoredPosition(at);
        o.Transform().SetSizeDelta({40, 30});
        return o;
    }
    Image& Box(const std::string& name, SceneObject& parent, glm::vec2 at) {
        Image* image = Ui(name, parent, at).AddComponent<Image>();
        image->SetColor(Color::FromBytes(200, 40, static_cast<uint8_t>(name.size() * 20)));
        return *image;
    }

    // Each command as the player would see it: sorting, clip, and its corners and colours.
    static std::string Drawn(const DrawList& list) {
        std::ostringstream out;
        for (const DrawCommand& c : list.Commands()) {
            const Rect& clip = list.Clips()[c.clip];
            out << c.key.layer << '/' << c.key.order << '/' << c.key.sequence << " material "
                << static_cast<int>(c.material) << " clip " << clip.min.x << ',' << clip.min.y
                << ',' << clip.max.x << ',' << clip.max.y;
            for (uint32_t k = 0; k < c.indexCount; ++k) {
                const DrawVertex& v = list.Vertices()[list.Indices()[c.firstIndex + k]];
                out << ' ' << v.position.x << ',' << v.position.y << '#' << v.color;
            }
            out << '\n';
        }
        return out.str();
    }
};

TEST_F(CanvasWalkTest, AKeptWalkDrawsWhatAFreshOneDoesAfterEveryChange) {
    SceneObject& root = scene->CreateObject("Canvas");
    root.AddComponent<Canvas>();
    root.Transform().SetIsRect(true);
    root.Transform().SetSizeDelta({400, 400});
    // A holder that draws nothing, a faded group, a clipping panel and a canvas of its own.
    SceneObject& holder = Ui("Holder", root, {0, 0});
    Image& a = Box("A", holder, {-50, 0});
    SceneObject& faded = Ui("Faded", root, {0, 60});
    CanvasGroup* group = faded.AddComponent<CanvasGroup>();
    group->SetAlpha(0.5f);
    Image& b = Box("BB", faded, {10, 0});
    Image& c = Box("CCC", b.Object(), {5, 5});
    SceneObject& panel = Ui("Panel", root, {0, -60});
    RectMask* mask = panel.AddComponent<RectMask>();
    Image& d = Box("DDDD", panel, {30, 0});
    // A mask with a graphic of its own, which it may hide.
    Image& frame = Box("Frame", panel, {-30, 0});
    Mask* framing = frame.Object().AddComponent<Mask>();
    Box("Framed", frame.Object(), {10, 10});
    SceneObject& popup = Ui("Popup", root, {0, 0});
    Canvas* nested = popup.AddComponent<Canvas>();
    nested->SetSortingOrder(5);
    Box("EEEEE", popup, {0, 0});
    Image& last = Box("FFFFFF", root, {60, 60});
    // A second root canvas, walked on its own.
    SceneObject& other = scene->CreateObject("Other");
    other.AddComponent<Canvas>()->SetSortingOrder(1);
    other.Transform().SetIsRect(true);
    other.Transform().SetSizeDelta({400, 400});
    Image& away = Box("Away", other, {0, 100});

    // The kept walks fill two lists by turns, as the renderer's passes do, and each list keeps
    // what it held; the fresh walk fills a new list each time.
    CanvasWalks walks;
    DrawList kept[2];
    int turn = 0;
    auto same = [&](const char* what) {
        DrawList& list = kept[turn++ % 2];
        Renderer::Collect(*scene, nullptr, list, walks);
        DrawList fresh;
        Renderer::Collect(*scene, nullptr, fresh);
        EXPECT_EQ(Drawn(list), Drawn(fresh)) << what;
        return list.Commands().size();
    };
    EXPECT_EQ(same("at first"), 9u);

    const std::pair<const char*, std::function<void()>> changes[] = {
        {"a holder deactivated", [&] { holder.SetActive(false); }},
        {"and activated", [&] { holder.SetActive(true); }},
        {"an image disabled", [&] { d.SetEnabled(false); }},
        {"a mask disabled", [&] { mask->SetEnabled(false); }},
        {"both enabled again",
         [&] {
             d.SetEnabled(true);
             mask->SetEnabled(true);
         }},
        {"a group's alpha", [&] { group->SetAlpha(0.25f); }},
        {"an image hidden while the group above was away",
         [&] {
             faded.SetActive(false);
             c.Object().SetActive(false);
             faded.SetActive(true);
         }},
        {"and shown again the same way",
         [&] {
             faded.SetActive(false);
             c.Object().SetActive(true);
             faded.SetActive(true);
         }},
        {"an image's colour", [&] { d.SetColor(Color::FromBytes(10, 250, 10)); }},
        {"a holder that draws nothing moved",
         [&] {
             holder.Transform().SetAnchoredPosition({-5, 5});
         }},
        {"a clipping panel moved",
         [&] {
             panel.Transform().SetAnchoredPosition({0, -70});
         }},
        {"a clipping panel grown",
         [&] {
             panel.Transform().SetSizeDelta({50, 20});
         }},
        {"a mask's graphic hidden", [&] { framing->SetShowMaskGraphic(false); }},
        {"a nested canvas's order", [&] { nested->SetSortingOrder(-2); }},
        {"an image's material", [&] { b.SetMaterial(Material::Grey); }},
        {"the root canvas's order", [&] { root.GetComponent<Canvas>()->SetSortingOrder(3); }},
        // More vertices early in the list move every later graphic's to another place.
        {"an image filled round",
         [&] {
             a.SetType(ImageType::Filled);
             a.SetFillMethod(FillMethod::Radial360);
             a.SetFillAmount(0.6f);
         }},
        {"a group disabled", [&] { group->SetEnabled(false); }},
        {"sorting overridden", [&] { nested->SetOverrideSorting(true); }},
        {"a nested canvas disabled", [&] { nested->SetEnabled(false); }},
        {"an image moved into the clipping panel",
         [&] { a.Transform().SetParent(&panel.Transform(), false); }},
        {"put first among its siblings", [&] { a.Transform().SetSiblingIndex(0); }},
        {"an image moved under the other canvas",
         [&] { away.Transform().SetParent(&holder.Transform(), false); }},
        {"and back", [&] { away.Transform().SetParent(&other.Transform(), false); }},
        {"the other root canvas put below the first",
         [&] { other.Transform().SetParent(&root.Transform(), false); }},
        {"and a root again", [&] { other.Transform().SetParent(nullptr, false); }},
        {"a root canvas disabled", [&] { other.GetComponent<Canvas>()->SetEnabled(false); }},
        {"and enabled", [&] { other.GetComponent<Canvas>()->SetEnabled(true); }},
        {"a new image",
         [&] {
             Box("GGGGGGG", holder, {-80, -80});
         }},
        {"a group added", [&] { holder.AddComponent<CanvasGroup>()->SetAlpha(0.75f); }},
        {"a moved image",
         [&] {
             last.Transform().SetAnchoredPosition({70, 10});
         }},
        {"nothing", [] {}},
        {"an image destroyed at the end of the frame",
         [&] {
             scene->Destroy(last);
             scene->EndOfFrame();
         }},
        {"a subtree destroyed at once", [&] { scene->DestroyImmediate(b.Object()); }},
    };
    // Each change is drawn into both lists: the one filled second last saw the scene before the
    // change too.
    for (const auto& [what, change] : changes) {
        change();
        same(what);
        same(what);
    }
    EXPECT_EQ(same("at last"), 6u);
}

}  // namespace
