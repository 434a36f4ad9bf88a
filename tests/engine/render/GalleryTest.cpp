// The gallery scene, with every widget and graphic in the game's own art, run as the game runs
// it: drawn offscreen at 540 x 960 into build/gallery.png, and played with taps, drags and the
// wheel through Input and the event system.
#include "engine/EngineTypes.h"
#include "engine/Runtime.h"
#include "engine/core/Log.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/platform/Window.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Dropdown.h"
#include "engine/ui/widgets/InputField.h"
#include "engine/ui/widgets/ScrollRect.h"
#include "engine/ui/widgets/Scrollbar.h"
#include "engine/ui/widgets/Slider.h"
#include "engine/ui/widgets/Toggle.h"

#include "support/Pictures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

using namespace engine;

namespace {

const std::filesystem::path kOutput = SNACK_TEST_OUTPUT;

struct GalleryScene : ::testing::Test {
    std::unique_ptr<Runtime> run;
    std::unique_ptr<Window> window;
    std::unique_ptr<Renderer> renderer;
    Input* input = nullptr;
    std::vector<std::string> errors;
    int listener = 0;

    void SetUp() override {
        listener = Log::AddListener([this](const LogEntry& e) {
            if (e.level == LogLevel::Error) errors.push_back(e.message);
        });
        // The build's baked sprites and atlases first, then the fixtures' scene.
        run = std::make_unique<Runtime>(
            Runtime::Options{.assetRoots = {kOutput / "assets", SNACK_TEST_ASSETS}});
        RegisterEngineTypes(run->Types());
        ASSERT_TRUE(StartEngineServices(*run, {.sound = false}));
        input = &run->Service<Input>();
        run->AddEarlyHook([this] {
            if (EventSystem* events = EventSystem::Current()) events->Process(*input);
        });
        ASSERT_TRUE(run->Loader().LoadScene("Gallery"));
        EXPECT_EQ(errors, std::vector<std::string>{});
        Frames(3);
    }
    void TearDown() override {
        StopEngineServices();
        renderer.reset();
        run.reset();
        window.reset();
        Log::RemoveListener(listener);
    }

    SceneObject& At(std::string_view path) {
        SceneObject* found = run->World().Find(path);
        if (!found) throw std::runtime_error("no object " + std::string(path));
        return *found;
    }
    glm::vec2 Where(std::string_view path) { return glm::vec2(At(path).Transform().Position()); }
    template <class T>
    T& Get(std::string_view path) {
        T* component = At(path).GetComponent<T>();
        if (!component) throw std::runtime_error("nothing of that kind on " + std::string(path));
        return *component;
    }

    template <class F>
    void Frame(F&& feed) {
        input->BeginFrame();
        feed(*input);
        run->Frame(1.0 / 60.0);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) Frame([](Input&) {});
    }
    void Tap(glm::vec2 at) {
        Frame([&](Input& in) { in.PointerMoved(at); });
        Frame([&](Input& in) { in.PointerPressed(at); });
        Frame([&](Input& in) { in.PointerReleased(at); });
        Frames(12);  // the press springs back
    }
    void Drag(glm::vec2 from, glm::vec2 to, int steps = 8) {
        Frame([&](Input& in) { in.PointerPressed(from); });
        for (int i = 1; i <= steps; ++i) {
            Frame([&](Input& in) { in.PointerMoved(from + (to - from) * (float(i) / steps)); });
        }
        Frame([&](Input& in) { in.PointerReleased(to); });
    }
};

using test::Near;
using test::Picture;
using test::Show;

}  // namespace

TEST_F(GalleryScene, ScreenshotShowsEveryPieceInOrderWithCleanText) {
    std::string error;
    window = Window::Open({.allowOffscreen = true, .driver = "offscreen", .hidden = true}, error);
    ASSERT_TRUE(window) << error;
    renderer = std::make_unique<Renderer>(window->Queue());
    Picture shot{renderer->RenderScreenToPicture(run->World(), 540, 960)};
    ASSERT_TRUE(shot.texture);
    ASSERT_TRUE(shot.texture->SavePng(kOutput / "gallery.png"));

    // Every label found all its glyphs and fits, Chinese included.
    std::vector<Text*> labels;
    for (SceneObject* root : run->World().Roots()) root->GetComponentsInChildren(labels);
    ASSERT_GT(labels.size(), 20u);
    for (Text* label : labels) {
        EXPECT_TRUE(label->MissingGlyphs().empty()) << label->Object().Path();
        EXPECT_FALSE(label->Overflows()) << label->Object().Path();
    }
    EXPECT_LT(Get<Text>("Canvas/Panel/Pill/Shrunk").Report().usedSize, 40) << "shrunk to fit";

    const Color wall = Color::FromBytes(0xA4, 0xE3, 0xCC);
    const Color paper = Color::FromBytes(0xFF, 0xF6, 0xE0);
    EXPECT_TRUE(Near(shot.At({-520, 400}), wall)) << Show(shot.At({-520, 400}));
    // The panel's nine-slice keeps its rounded corner: the very corner is wall, a little in is
    // the panel's paper.
    const glm::vec2 corner = Where("Canvas/Panel") + glm::vec2(-500, 645);
    EXPECT_TRUE(Near(shot.At(corner + glm::vec2(3, -3)), wall)) << Show(shot.At(corner));
    EXPECT_FALSE(Near(shot.At(corner + glm::vec2(60, -200)), wall));
    // The badge's nested canvas sorts over the ribbon.
    const Color badge = shot.At(Where("Canvas/Badge") + glm::vec2(40, -30));
    const Color ribbon = shot.At(Where("Canvas/Ribbon") + glm::vec2(-300, 0));
    EXPECT_FALSE(Near(badge, ribbon)) << Show(badge);
    // The half-faded note is between its card and the wall behind it.
    const Color note = shot.At(Where("Canvas/Note") + glm::vec2(-80, 40));
    EXPECT_FALSE(Near(note, wall, 0.02f));
    EXPECT_FALSE(Near(note, paper, 0.02f)) << Show(note);
    // The bar is filled on the left and shows the track on the right.
    const glm::vec2 track = Where("Canvas/Panel/Track");
    EXPECT_GT(shot.At(track + glm::vec2(-150, 0)).g, shot.At(track + glm::vec2(-150, 0)).r + 0.1f);
    EXPECT_FALSE(Near(shot.At(track + glm::vec2(-150, 0)), shot.At(track + glm::vec2(170, 0))));
    // The candy (order 2) stands over the box (order 1) although the file has it first.
    const Color candy = shot.At(Where("Candy"));
    const Color box = shot.At(Where("Box") + glm::vec2(-70, -40));
    EXPECT_FALSE(Near(candy, box)) << Show(candy) << Show(box);
    // The grey cookie has no colour left.
    const Color cookie = shot.At(Where("GreyCookie"));
    EXPECT_NEAR(cookie.r, cookie.g, 0.03f);
    EXPECT_NEAR(cookie.g, cookie.b, 0.03f);
    // Rows past the scroll view's mask are cut off: below it is the panel, not a row.
    const glm::vec2 scroll = Where("Canvas/Panel/Scroll");
    EXPECT_FALSE(
        Near(shot.At(scroll + glm::vec2(-100, -140)), Color::FromBytes(0xFF, 0xF6, 0xE0), 0.01f));

    // The title's letters are white over an ink outline, with nothing darker than the ink.
    const glm::vec2 title = Where("Canvas/Ribbon/Title");
    int ink = 0;
    int white = 0;
    for (float x = -260; x < 260; x += 2) {
        for (float y = -40; y < 40; y += 2) {
            const Color c = shot.At(title + glm::vec2(x, y));
            if (c.r < 0.45f && c.g < 0.3f) ++ink;
            if (c.r > 0.95f && c.g > 0.95f && c.b > 0.95f) ++white;
            EXPECT_GT(c.r + c.g + c.b, 0.3f) << "a black fringe at " << x << ", " << y << Show(c);
        }
    }
    EXPECT_GT(ink, 150);
    EXPECT_GT(white, 150);
}

TEST_F(GalleryScene, TapsDragsAndTheWheelReachTheWidgets) {
    int bought = 0;
    Get<Button>("Canvas/Panel/Buy").onClick.AddListener([&] { ++bought; });
    Tap(Where("Canvas/Panel/Buy"));
    EXPECT_EQ(bought, 1);

    auto& day = Get<Toggle>("Canvas/Panel/Modes/Day");
    auto& night = Get<Toggle>("Canvas/Panel/Modes/Night");
    Tap(Where("Canvas/Panel/Modes/Night"));
    EXPECT_TRUE(night.IsOn());
    EXPECT_FALSE(day.IsOn()) << "one of the group at a time";
    Tap(Where("Canvas/Panel/Modes/Night"));
    EXPECT_TRUE(night.IsOn()) << "the last one on stays on";

    auto& volume = Get<Slider>("Canvas/Panel/Volume");
    const glm::vec2 bar = Where("Canvas/Panel/Volume");
    Drag(bar + glm::vec2(-70, 0), bar + glm::vec2(280, 0));
    EXPECT_GT(volume.Value(), 0.85f) << "from 0.4 to near the right end";

    // The wheel scrolls the list; a fling keeps it going after the finger lifts.
    auto& scroll = Get<ScrollRect>("Canvas/Panel/Scroll");
    auto& scrollbar = Get<Scrollbar>("Canvas/Panel/Scroll/Bar");
    const glm::vec2 list = Where("Canvas/Panel/Scroll");
    EXPECT_NEAR(scroll.VerticalNormalizedPosition(), 1.0f, 0.01f) << "starts at the top";
    Frame([&](Input& in) { in.PointerMoved(list); });
    Frame([&](Input& in) { in.Wheel({0, -1}); });
    Frames(2);
    const float afterWheel = scroll.VerticalNormalizedPosition();
    EXPECT_LT(afterWheel, 0.95f);
    EXPECT_NEAR(scrollbar.Value(), afterWheel, 0.02f) << "the bar follows";
    Drag(list + glm::vec2(0, -60), list + glm::vec2(0, 20), 3);
    const float atRelease = scroll.VerticalNormalizedPosition();
    Frames(10);
    EXPECT_LT(scroll.VerticalNormalizedPosition(), atRelease - 0.02f) << "coasts on";

    auto& language = Get<Dropdown>("Canvas/Panel/Language");
    std::vector<int> picked;
    language.onValueChanged.AddListener([&](int index) { picked.push_back(index); });
    Tap(Where("Canvas/Panel/Language"));
    ASSERT_TRUE(language.IsExpanded());
    const SceneObject* list2 = language.List();
    const SceneObject* chinese = nullptr;
    for (const SceneObject* row : list2->Children()) {
        if (row->Name().find("Chinese") != std::string::npos) chinese = row;
    }
    ASSERT_TRUE(chinese);
    Tap(glm::vec2(chinese->Transform().Position()));
    EXPECT_EQ(picked, std::vector<int>{1});
    EXPECT_EQ(Get<Text>("Canvas/Panel/Language/Caption").GetText(), "Chinese");
    EXPECT_FALSE(language.IsExpanded());

    auto& name = Get<InputField>("Canvas/Panel/ShopName");
    Tap(Where("Canvas/Panel/ShopName"));
    Frame([](Input& in) { in.TextEntered("Sweet Corner"); });
    EXPECT_EQ(name.GetText(), "Sweet Corner");
    EXPECT_TRUE(name.Caret()->ActiveInHierarchy());
    Tap(Where("Canvas/Panel/Buy"));
    EXPECT_FALSE(name.IsFocused());
    EXPECT_EQ(bought, 2);

    // On the floor the candy is above the box where they overlap, as they are drawn.
    const auto hits = EventSystem::Current()->RaycastAll(Where("Candy") + glm::vec2(-40, 0));
    ASSERT_GE(hits.size(), 2u);
    EXPECT_EQ(hits[0].object->Name(), "Candy");
    EXPECT_EQ(hits[1].object->Name(), "Box");
}
