/*
 * Sends made-up pointer input through the event system and checks which objects hear which
 * callbacks, and in what order. The fixture's Frame feeds an Input, lets the EventSystem process
 * it and then steps the scene; Tap and Drag are built from such frames. The handler components
 * append to one shared list of strings, which the tests compare with the expected sequence. Most
 * tests have no camera and use the same coordinates for screen and world; the last one adds
 * cameras to tell the two apart.
 */
#include "engine/input/Colliders.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Handlers.h"
#include "engine/input/Input.h"
#include "engine/input/InputTypes.h"
#include "engine/input/WorldRaycaster.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "engine/types/TypeRegistry.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace engine;

namespace {

// Filled by the handler components in the order they are called. It outlives each test, so SetUp
// empties it, and tests clear it again between steps.
std::vector<std::string> heard;

// Hears every pointer callback and writes "<object>.<event>".
class Listener : public Component,
                 public PointerDownHandler,
                 public PointerUpHandler,
                 public PointerClickHandler,
                 public PointerEnterHandler,
                 public PointerExitHandler {
public:
    void OnPointerDown(PointerEvent&) override { Note("down"); }
    void OnPointerUp(PointerEvent&) override { Note("up"); }
    void OnPointerClick(PointerEvent&) override { Note("click"); }
    void OnPointerEnter(PointerEvent&) override { Note("enter"); }
    void OnPointerExit(PointerEvent&) override { Note("exit"); }
    void Note(const char* what) { heard.push_back(Object().Name() + "." + what); }
};

// Handles the click and nothing else, which shows that an object needs no press handler to be the
// target of a press.
class Clickable : public Component, public PointerClickHandler {
public:
    void OnPointerClick(PointerEvent&) override { heard.push_back(Object().Name() + ".click"); }
};

class Draggable : public Component,
                  public BeginDragHandler,
                  public DragHandler,
                  public EndDragHandler {
public:
    void OnBeginDrag(PointerEvent&) override { heard.push_back(Object().Name() + ".begin"); }
    void OnDrag(PointerEvent& e) override {
        // The object follows the pointer, so its own box lies under the pointer at the release.
        // The drop must look past it to find the slot.
        Transform().SetPosition(glm::vec3(e.position, 0.0f));
        heard.push_back(Object().Name() + ".drag");
    }
    void OnEndDrag(PointerEvent&) override { heard.push_back(Object().Name() + ".end"); }
};

class Droppable : public Component, public DropHandler {
public:
    void OnDrop(PointerEvent& e) override {
        // Adds the name of the dragged object, giving entries such as "Slot.drop Snack".
        heard.push_back(Object().Name() + ".drop " + e.dragTarget->Name());
    }
};

// Holds a scene with one EventSystem and one WorldRaycaster. The scene is declared after types and
// time, which it is built on, so it is destroyed before them.
struct Pointer : ::testing::Test {
    TypeRegistry types;
    Time time;
    Input input;
    std::unique_ptr<Scene> scene;
    EventSystem* events = nullptr;

    void SetUp() override {
        heard.clear();
        // Registered before the scene is built with this registry and components are added to it.
        RegisterInputTypes(types);
        scene = std::make_unique<Scene>(types, time);
        SceneObject& system = scene->CreateObject("EventSystem");
        events = system.AddComponent<EventSystem>();
        system.AddComponent<WorldRaycaster>();
    }
    void TearDown() override { scene->Shutdown(); }

    // The size is the full width and height: a box of 200 at the origin reaches from -100 to 100.
    SceneObject& Box(const char* name, glm::vec2 at, glm::vec2 size,
                     SceneObject* parent = nullptr) {
        SceneObject& o = scene->CreateObject(name, parent);
        o.Transform().SetPosition(glm::vec3(at, 0.0f));
        o.AddComponent<BoxCollider2D>()->SetSize(size);
        return o;
    }
    // One frame: the feed runs between BeginFrame and Process, as the platform's events do.
    template <class F>
    void Frame(F&& feed) {
        // Input is processed before the scene steps, so whatever a handler changes is already in
        // place when the scene runs this frame.
        input.BeginFrame();
        feed(input);
        events->Process(input);
        time.BeginFrame(1.0 / 60.0);
        scene->StartPending();
        scene->Frame();
        scene->EndOfFrame();
    }
    // Press and release fall in separate frames, as in an ordinary click.
    void Tap(glm::vec2 at) {
        Frame([&](Input& in) { in.PointerPressed(at); });
        Frame([&](Input& in) { in.PointerReleased(at); });
    }
    // Presses at from, moves in steps, releases at to.
    void Drag(glm::vec2 from, glm::vec2 to, int steps = 4) {
        Frame([&](Input& in) { in.PointerPressed(from); });
        // The last step lands exactly on the end point, so the release adds no movement. From 6 to
        // 300 in four steps, each move is 73.5 long.
        for (int i = 1; i <= steps; ++i) {
            Frame([&](Input& in) { in.PointerMoved(from + (to - from) * (float(i) / steps)); });
        }
        Frame([&](Input& in) { in.PointerReleased(to); });
    }
    // Picks the entries that end with the given text and keeps their order, so ".click" matches
    // the click of any object.
    std::vector<std::string> Heard(std::string_view what) const {
        std::vector<std::string> out;
        for (const auto& h : heard) {
            if (h.ends_with(what)) out.push_back(h);
        }
        return out;
    }
};

}  // namespace

TEST_F(Pointer, ClickGoesToTheNearestHandlerAtOrAboveTheHit) {
    // Panel holds Button, which holds a bare Icon; Loose has nothing above it.
    SceneObject& panel = Box("Panel", {0, 0}, {600, 600});
    panel.AddComponent<Clickable>();
    SceneObject& button = Box("Button", {0, 0}, {200, 200}, &panel);
    button.AddComponent<Listener>();
    Box("Icon", {0, 0}, {50, 50}, &button);
    Box("Loose", {400, 0}, {50, 50});
    // The button reaches to 100 and the panel to 300, so (80, 80) misses the icon but hits the
    // button, and (250, 250) hits the panel alone. Loose is hit at (400, 0) but neither it nor a
    // parent has a handler.
    const std::pair<glm::vec2, std::vector<std::string>> cases[] = {
        {{0, 0}, {"Button.down", "Button.up", "Button.click"}},  // through the icon
        {{80, 80}, {"Button.down", "Button.up", "Button.click"}},
        {{250, 250}, {"Panel.click"}},  // a click handler alone takes the press
        {{400, 0}, {}},
        {{-900, 0}, {}},
    };
    for (const auto& [at, expected] : cases) {
        heard.clear();
        Tap(at);
        // Enter and exit depend on where the previous tap left the pointer, so they are dropped
        // before comparing.
        std::erase_if(heard, [](const std::string& h) {
            return h.ends_with(".enter") || h.ends_with(".exit");
        });
        EXPECT_EQ(heard, expected) << at.x << "," << at.y;
    }
}

TEST_F(Pointer, ACoveredObjectGetsNoClickAndHitsComeTopmostFirst) {
    SceneObject& under = Box("Under", {0, 0}, {200, 200});
    under.AddComponent<Clickable>();
    // Covers x from -50 to 150 while Under spans -100 to 100, so 60 lies in both and -90 in Under
    // alone.
    SceneObject& cover = Box("Cover", {50, 0}, {200, 200});  // later sibling: drawn on top
    Tap({60, 0});
    EXPECT_TRUE(heard.empty()) << "a cover without handlers still swallows the click";
    Tap({-90, 0});
    EXPECT_EQ(heard, std::vector<std::string>{"Under.click"}) << "the uncovered part is reachable";

    heard.clear();
    cover.Transform().SetPosition({50, 0, 5});  // further from the viewer than Under
    Tap({60, 0});
    EXPECT_EQ(heard, std::vector<std::string>{"Under.click"});

    // RaycastAll lists covered objects too, topmost first. With the cover moved back to z 5, Under
    // leads.
    const auto hits = events->RaycastAll({60, 0});
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].object.Get(), &under);
    EXPECT_EQ(hits[1].object.Get(), &cover);
    cover.SetActive(false);
    EXPECT_EQ(events->RaycastAll({60, 0}).size(), 1u) << "inactive objects are not hit";
}

TEST_F(Pointer, ADragPastTheThresholdCancelsTheClickAndDropsOnWhatLiesBelow) {
    SceneObject& slot = Box("Slot", {300, 0}, {200, 200});
    slot.AddComponent<Droppable>();
    SceneObject& snack = Box("Snack", {0, 0}, {100, 100});
    snack.AddComponent<Draggable>();
    // The snack can be both dragged and clicked, so the test can tell which of the two a press
    // turns into.
    snack.AddComponent<Listener>();

    Drag({0, 0}, {6, 0}, 2);  // below the threshold: a click
    EXPECT_EQ(Heard(".click"), std::vector<std::string>{"Snack.click"});
    EXPECT_TRUE(Heard(".begin").empty());

    heard.clear();
    // The short drag never began, so the snack has not moved and a press at (6, 0) still lands on
    // it. Each of the four moves gives one drag call, the one that crosses the threshold included.
    Drag({6, 0}, {300, 0});
    EXPECT_TRUE(Heard(".click").empty()) << "a drag cancels the click";
    EXPECT_EQ(Heard(".begin").size(), 1u);
    EXPECT_EQ(Heard(".drag").size(), 4u);
    EXPECT_EQ(Heard(".drop Snack"), std::vector<std::string>{"Slot.drop Snack"})
        << "the snack under the pointer does not take its own drop";
    // The end comes last, after the drop and after the up that the snack's Listener hears.
    EXPECT_EQ(heard.back(), "Snack.end");

    heard.clear();
    // The snack followed the last drag and now sits on the slot at (300, 0). As the later sibling
    // it is on top, so this press picks it up again.
    Drag({300, 0}, {-600, 0});
    EXPECT_TRUE(Heard(".drop Snack").empty()) << "released over nothing";
    EXPECT_EQ(heard.back(), "Snack.end");
}

TEST_F(Pointer, APressAndReleaseInOneFrameStillClickButNotAcrossObjects) {
    Box("A", {0, 0}, {100, 100}).AddComponent<Clickable>();
    Box("B", {300, 0}, {100, 100}).AddComponent<Clickable>();
    // By the end of the frame the pointer is up again, so the click can only be found by going
    // through the samples in order, not from the final held state.
    Frame([](Input& in) {
        in.PointerPressed({0, 0});
        in.PointerReleased({0, 0});
    });
    EXPECT_EQ(heard, std::vector<std::string>{"A.click"});
    heard.clear();
    Frame([](Input& in) { in.PointerPressed({0, 0}); });
    // The release is over B while the press was on A, so neither gets a click.
    Frame([](Input& in) { in.PointerReleased({300, 0}); });
    EXPECT_TRUE(heard.empty());
}

TEST_F(Pointer, EnterAndExitFollowThePointerThroughTheHierarchy) {
    SceneObject& outer = Box("Outer", {0, 0}, {400, 400});
    outer.AddComponent<Listener>();
    Box("Inner", {0, 0}, {100, 100}, &outer).AddComponent<Listener>();
    // Moving from Outer onto its child Inner gives no exit for Outer, since the pointer is still
    // within its hierarchy. Leaving both at once reports the child first, then the parent.
    const std::pair<glm::vec2, std::vector<std::string>> path[] = {
        {{150, 0}, {"Outer.enter"}},
        {{0, 0}, {"Inner.enter"}},
        {{10, 0}, {}},
        {{150, 0}, {"Inner.exit"}},
        {{0, 0}, {"Inner.enter"}},
        {{900, 0}, {"Inner.exit", "Outer.exit"}},
    };
    for (const auto& [at, expected] : path) {
        heard.clear();
        Frame([&](Input& in) { in.PointerMoved(at); });
        EXPECT_EQ(heard, expected) << at.x;
    }
    Frame([](Input& in) { in.PointerMoved({0, 0}); });
    heard.clear();
    // Leaving the window ends the hover just as moving off the objects does, in the same order.
    Frame([](Input& in) { in.PointerLeft(); });
    EXPECT_EQ(heard, (std::vector<std::string>{"Inner.exit", "Outer.exit"}));
}

TEST_F(Pointer, CircleCollidersFollowScaleAndDestroyedTargetsAreSafe) {
    SceneObject& coin = scene->CreateObject("Coin");
    // Scale 2 makes the radius of 50 reach 100. The point (95, 0) is inside; (72, 72) is about
    // 101.8 from the centre and so outside, though a box of the same reach would contain it.
    coin.Transform().SetLocalScale({2, 2, 1});
    coin.AddComponent<CircleCollider2D>()->SetRadius(50);
    coin.AddComponent<Listener>();
    EXPECT_EQ(events->RaycastAll({95, 0}).size(), 1u);
    EXPECT_EQ(events->RaycastAll({72, 72}).size(), 0u) << "outside the circle, inside its box";

    Frame([](Input& in) { in.PointerPressed({0, 0}); });
    // The pressed object goes away while the pointer is down. The empty frame lets the removal
    // take effect, and the release after it must not call the old target.
    scene->Destroy(coin);
    Frame([](Input&) {});
    heard.clear();
    Frame([](Input& in) { in.PointerReleased({0, 0}); });
    EXPECT_TRUE(heard.empty());
}

TEST_F(Pointer, AnObjectMovingUnderAStillPointerHearsEnterAndExit) {
    SceneObject& card = Box("Card", {300, 0}, {100, 100});
    card.AddComponent<Listener>();
    Frame([](Input& in) { in.PointerMoved({0, 0}); });
    EXPECT_TRUE(heard.empty());
    // A still pointer looks again every few frames, not every frame.
    auto tenthOfASecond = [&] {
        for (int i = 0; i < 6; ++i) Frame([](Input&) {});
    };
    card.Transform().SetPosition({0, 0, 0});
    tenthOfASecond();
    EXPECT_EQ(heard, std::vector<std::string>{"Card.enter"});
    card.Transform().SetPosition({-300, 0, 0});
    tenthOfASecond();
    EXPECT_EQ(heard, (std::vector<std::string>{"Card.enter", "Card.exit"}));
    heard.clear();
    Frame([](Input& in) { in.PointerLeft(); });
    card.Transform().SetPosition({0, 0, 0});
    tenthOfASecond();
    EXPECT_TRUE(heard.empty()) << "a pointer that left the window hovers nothing";
}

TEST_F(Pointer, WorldHitsSortAsSpritesDrawAndAreSeenThroughTheMainCamera) {
    // Created bottom first, but sorting layer and order put them the other way up.
    struct Piece {
        const char* name;
        int layer;
        int order;
    };
    // The sorting layer is compared before the order: Front wins with layer 1 and order 0 over
    // Middle with layer 0 and order 5. Middle then beats Back by order, 5 to 1.
    const Piece pieces[] = {{"Front", 1, 0}, {"Middle", 0, 5}, {"Back", 0, 1}};
    for (const Piece& piece : pieces) {
        SceneObject& o = Box(piece.name, {400, 300}, {100, 100});
        auto* sprite = o.AddComponent<SpriteRenderer>();
        sprite->SetSortingLayer(piece.layer);
        sprite->SetSortingOrder(piece.order);
    }
    SceneObject& eye = scene->CreateObject("MainCamera");
    eye.SetTag("MainCamera");
    auto* camera = eye.AddComponent<Camera>();
    // A second camera, without the tag and with a lower depth, must not be the one the raycast
    // looks through.
    scene->CreateObject("Other").AddComponent<Camera>()->SetDepth(-1);

    // The camera looks at (400, 300) zoomed in twice: the screen's centre shows the pieces, and
    // a point 100 screen pixels right of centre is 50 world pixels right of them.
    eye.Transform().SetPosition({400, 300, 0});
    camera->SetOrthographicSize(480);
    std::vector<std::string> names;
    for (const RaycastHit& hit : events->RaycastAll({0, 0})) names.push_back(hit.object->Name());
    EXPECT_EQ(names, (std::vector<std::string>{"Front", "Middle", "Back"}));
    // At a zoom of two, 90 screen pixels are 45 in the world, inside the half width of 50, while
    // 110 are 55 and miss.
    EXPECT_EQ(events->RaycastAll({90, 0}).size(), 3u);
    EXPECT_EQ(events->RaycastAll({110, 0}).size(), 0u);
    EXPECT_EQ(events->RaycastAll({400, 300}).size(), 0u) << "screen points are not world points";

    // The mask shows every layer but 3. Moving Front to layer 3 leaves Middle and Back to be hit;
    // this layer is separate from the sorting layer.
    camera->SetCullingMask(~(1u << 3));
    scene->Find("Front")->SetLayer(3);
    EXPECT_EQ(events->RaycastAll({0, 0}).size(), 2u) << "what the camera does not show is not hit";
}
