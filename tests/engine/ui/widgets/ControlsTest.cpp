/*
 * Drives buttons, toggles, a slider and a mask with simulated taps and drags, then checks their
 * state and the callbacks they raise. Input goes through the fixture's frames, so a press has to
 * find its target by raycast just as a real one does. Shop records the calls a button makes by
 * name, and Instance stands in for the scene loader by turning authored paths into objects.
 * Animated results are read after enough idle frames for the spring to finish.
 */
#include "WidgetFixture.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Slider.h"
#include "engine/ui/widgets/Toggle.h"

#include <string>
#include <vector>

using namespace engine;
using engine::testing::Widgets;

namespace {

// Target for authored button calls. Describe makes its methods reachable by name, and calls keeps
// the order in which they ran.
class Shop : public Component {
public:
    std::vector<std::string> calls;
    void OnClickBuy() { calls.push_back("buy"); }
    void Select(int tab) { calls.push_back("tab" + std::to_string(tab)); }
    static void Describe(Type<Shop>& type) {
        type.Method("OnClickBuy", &Shop::OnClickBuy).Method("Select", &Shop::Select);
    }
};

// Resolves paths within one instance at once, as the scene loader does once it is built.
class Instance : public FieldContext {
public:
    Instance(const TypeRegistry& types, SceneObject& root) : types_(types), root_(root) {}
    const TypeRegistry& Registry() const override { return types_; }
    // Despite its name it binds immediately, so the whole hierarchy a path refers to must exist
    // before parse is called. A dot means the root itself, and a path that leads nowhere still
    // reaches bind as null, which decides whether that is an error.
    void ResolveLater(std::string path, std::function<bool(SceneObject*)> bind) override {
        SceneObject* target = path == "." ? &root_ : nullptr;
        if (!target) {
            auto* t = root_.Transform().Find(path);
            target = t ? &t->Object() : nullptr;
        }
        if (!bind(target)) Fail("nothing at " + path);
    }
    std::shared_ptr<const void> LoadAsset(std::type_index, std::string_view) override {
        return nullptr;
    }
    void Fail(std::string message) override { errors.push_back(std::move(message)); }
    std::vector<std::string> errors;

private:
    const TypeRegistry& types_;
    SceneObject& root_;
};

}  // namespace

TEST_F(Widgets, AButtonRunsItsAuthoredCallsAndListenersOnlyWhenReachable) {
    types.Add<Shop>("Shop");
    Shop* shop = canvas->AddComponent<Shop>();
    SceneObject& buy = Panel("Buy", {0, 0}, {200, 100});
    Button* button = buy.AddComponent<Button>();
    Instance instance(types, *canvas);
    const FieldInfo* onClick = types.Get<Button>().FindField("onClick");
    // Two calls separated by a semicolon: the first gives no path, the second names the root with
    // a dot and passes 2. Both must end up at the Shop on the canvas, in the written order.
    ASSERT_TRUE(onClick->parse(SelfOf(button), "Shop.OnClickBuy; .:Shop.Select(2)", instance));
    int heard = 0;
    button->onClick.AddListener([&] { ++heard; });

    Tap({90, 40});
    EXPECT_EQ(shop->calls, (std::vector<std::string>{"buy", "tab2"}));
    EXPECT_EQ(heard, 1);

    // Created after Buy under the same parent, so it lies on top and takes the tap.
    SceneObject& cover = Panel("Cover", {0, 0}, {300, 300});
    Tap({0, 0});
    EXPECT_EQ(heard, 1) << "covered";
    cover.AddComponent<CanvasGroup>()->SetBlocksRaycasts(false);
    Tap({0, 0});
    EXPECT_EQ(heard, 2) << "a group that lets the pointer through";
    button->SetInteractable(false);
    Tap({0, 0});
    EXPECT_EQ(heard, 2) << "not interactable";

    for (const char* bad :
         {"Shop.Nope", "Nobody.OnClickBuy", "Missing/Path:Shop.OnClickBuy", "Shop"}) {
        instance.errors.clear();
        Button other;
        const bool parsed = onClick->parse(SelfOf(&other), bad, instance);
        // A bad call may be refused by parse itself or reported through Fail when its path or
        // target is resolved, so either outcome counts.
        EXPECT_TRUE(!parsed || !instance.errors.empty()) << bad;
    }
}

TEST_F(Widgets, APressedButtonShrinksQuicklyAndSpringsBack) {
    SceneObject& o = Panel("Button", {0, 0}, {200, 100});
    o.AddComponent<Button>();
    Idle();
    Frame([](Input& in) { in.PointerPressed({0, 0}); });
    for (int i = 0; i < 5; ++i) Idle();  // 83 ms, past the 70 ms press
    EXPECT_FLOAT_EQ(o.Transform().LocalScale().x, 0.92f);
    Frame([](Input& in) { in.PointerReleased({0, 0}); });
    // With the release frame this is five frames, about 83 ms, so the spring is still under way;
    // eight more make about 217 ms, past its end.
    Idle(4);
    EXPECT_LT(o.Transform().LocalScale().x, 1.0f) << "the release takes 160 ms";
    Idle(8);
    EXPECT_FLOAT_EQ(o.Transform().LocalScale().x, 1.0f);
}

TEST_F(Widgets, AToggleGroupKeepsOneOnUnlessItMaySwitchOff) {
    ToggleGroup* group = canvas->AddComponent<ToggleGroup>();
    Toggle* toggles[3];
    for (int i = 0; i < 3; ++i) {
        // The tabs are centred at x -300, 0 and 300 and are 200 wide, so a tap at 0 lands on the
        // second and one at 300 on the third.
        toggles[i] = Panel("Tab", {-300.0f + 300.0f * i, 0}, {200, 100}).AddComponent<Toggle>();
        toggles[i]->SetGroup(group);
    }
    Idle();
    auto on = [&] {
        std::string s;
        for (Toggle* t : toggles) s += t->IsOn() ? '1' : '0';
        return s;
    };
    EXPECT_EQ(on(), "100") << "a group without switch-off starts with one on";
    // The repeated tap at 300 checks that a toggle which is already on cannot be tapped off while
    // the group forbids it.
    const std::pair<float, const char*> taps[] = {{0, "010"}, {300, "001"}, {300, "001"}};
    for (auto [x, expected] : taps) {
        Tap({x, 0});
        EXPECT_EQ(on(), expected) << x;
    }
    group->SetAllowSwitchOff(true);
    Tap({300, 0});
    EXPECT_EQ(on(), "000");
}

TEST_F(Widgets, ASliderFollowsPressAndDragInWholeNumbers) {
    SceneObject& o = Panel("Slider", {0, 0}, {400, 40});
    Slider* slider = o.AddComponent<Slider>();
    SceneObject& area = scene->CreateObject("Area", &o);
    area.Transform().SetIsRect(true);
    // Anchors at both corners with no extra size stretch the area over the whole slider, so the
    // handle travels the full 400 units.
    area.Transform().SetAnchorMin({0, 0});
    area.Transform().SetAnchorMax({1, 1});
    area.Transform().SetSizeDelta({0, 0});
    SceneObject& handle = scene->CreateObject("Handle", &area);
    handle.Transform().SetIsRect(true);
    handle.Transform().SetSizeDelta({20, 40});
    Instance instance(types, o);
    // The path is looked up from the slider's own object, the root given to this Instance, so Area
    // and Handle have to be in place first.
    types.Get<Slider>().FindField("handleRect")->parse(SelfOf(slider), "Area/Handle", instance);
    slider->SetRange(0, 10);
    slider->SetWholeNumbers(true);
    std::vector<float> values;
    slider->onValueChanged.AddListener([&](float v) { values.push_back(v); });
    Idle();

    // The track runs from -200 to 200, so x -100 is (-100 + 200) / 400 = 0.25 of it, or 2.5 in a
    // range of 10.
    Tap({-100, 0});  // a quarter along the track
    EXPECT_EQ(slider->Value(), 3.0f) << "2.5 rounds to a whole number";
    Drag({-100, 0}, {500, 0});
    EXPECT_EQ(slider->Value(), 10.0f) << "clamped at the end";
    Idle(12);  // the pressed slider springs back to full size
    // The handle is a child of the slider, so its world position is exact only once the slider's
    // scale is back to one.
    EXPECT_NEAR(handle.Transform().Position().x, 200.0f, 0.01f);
    EXPECT_EQ(values.front(), 3.0f);
    EXPECT_EQ(values.back(), 10.0f);
}

TEST_F(Widgets, AMaskHidesWhatLiesOutsideItFromThePointer) {
    SceneObject& view = Panel("View", {0, 0}, {200, 200});
    view.AddComponent<RectMask>();
    // The view covers y -100 to 100 and the item y 50 to 250. They overlap from 50 to 100, so a
    // tap at 80 reaches the item and one at 200 is cut off by the mask.
    SceneObject& item = Panel("Item", {0, 150}, {200, 200}, &view);
    int clicks = 0;
    item.AddComponent<Button>()->onClick.AddListener([&] { ++clicks; });
    Tap({0, 200});  // on the item, above the view
    EXPECT_EQ(clicks, 0);
    Tap({0, 80});
    EXPECT_EQ(clicks, 1);
}
