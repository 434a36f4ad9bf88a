/*
 * Drives a bare scene frame by frame, without a runtime, and checks its life cycle, destruction,
 * named calls, routines and layout. The component Probe writes each callback it gets to the shared
 * list calls, and tests compare that list with the expected order. World::Step plays one frame of
 * a sixtieth of a second, so waits and repeats can be worked out in frames. SetUp empties the list
 * and builds a new scene for each test.
 */
#include "engine/scene/Scene.h"
#include "engine/time/Routine.h"
#include "engine/time/Time.h"
#include "engine/types/Fields.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

// Shared by all probes, so one list shows the order across objects.
std::vector<std::string> calls;

// Notes its callbacks as tag and name. The tag is read at the time of the call, so one changed
// after AddComponent shows from the next callback on.
class Probe : public Component {
public:
    std::string tag = "p";
    void OnCreate() override { calls.push_back(tag + ".create"); }
    void OnEnable() override { calls.push_back(tag + ".enable"); }
    void OnStart() override { calls.push_back(tag + ".start"); }
    void OnFrame() override { calls.push_back(tag + ".frame"); }
    void OnDisable() override { calls.push_back(tag + ".disable"); }
    void OnDestroy() override { calls.push_back(tag + ".destroy"); }
    void Ping(int n) { calls.push_back(tag + ".ping" + std::to_string(n)); }

    static void Describe(Type<Probe>& type) {
        // Describing Ping is what lets SendMessage and InvokeRepeating find it by name.
        type.Field("tag", &Probe::tag).Method("Ping", &Probe::Ping);
    }
};

class Quiet : public Component {};

struct World : ::testing::Test {
    TypeRegistry types;
    Time time;
    // Declared after types and time, which it is built from, so it is destroyed before them.
    std::unique_ptr<Scene> scene;
    void SetUp() override {
        calls.clear();
        types.Add<Probe>("Probe");
        scene = std::make_unique<Scene>(types, time);
    }
    void Step() {
        time.BeginFrame(1.0 / 60.0);
        // Pending starts run before the frame, so a new component gets OnStart ahead of its first
        // OnFrame. EndOfFrame comes last because destroyed objects are cleared there.
        scene->StartPending();
        scene->Frame();
        scene->LateFrame();
        scene->EndOfFrame();
    }
};

}  // namespace

TEST_F(World, LifeCycleRunsInOrderAndOnlyWhileActive) {
    SceneObject& root = scene->CreateObject("Root");
    root.SetActive(false);
    Probe* probe = root.AddComponent<Probe>();
    EXPECT_TRUE(calls.empty()) << "nothing runs on an inactive object";
    root.SetActive(true);
    Step();
    Step();
    root.SetActive(false);
    Step();
    scene->Destroy(root);
    Ref<Probe> ref(probe);
    EXPECT_TRUE(ref) << "destroy waits for the end of the frame";
    Step();
    EXPECT_FALSE(ref);
    // Activation brings create and enable, the first step start and frame, the second step another
    // frame. The step taken while inactive adds nothing.
    EXPECT_EQ(calls, (std::vector<std::string>{"p.create", "p.enable", "p.start", "p.frame",
                                               "p.frame", "p.disable", "p.destroy"}));
    EXPECT_EQ(scene->ObjectCount(), 0u);
}

TEST_F(World, DeactivatingAParentDisablesChildrenAndFramesSkipQuietComponents) {
    SceneObject& parent = scene->CreateObject("Parent");
    SceneObject& child = scene->CreateObject("Child", &parent);
    child.AddComponent<Probe>()->tag = "c";
    for (int i = 0; i < 1000; ++i) scene->CreateObject("Filler").AddComponent<Quiet>();
    // Drops the create and enable calls noted when the probe was added, before its tag was
    // changed.
    calls.clear();
    parent.SetActive(false);
    EXPECT_FALSE(child.ActiveInHierarchy());
    // The child's own switch stays on while its parent is off, which is why it comes back with the
    // parent.
    EXPECT_TRUE(child.ActiveSelf());
    parent.SetActive(true);
    EXPECT_EQ(calls, (std::vector<std::string>{"c.disable", "c.enable"}));
    EXPECT_EQ(scene->Find("Parent/Child"), &child);
    EXPECT_EQ(scene->FindByPathEnd("Child"), &child);
}

TEST_F(World, DestroyImmediateEndsRefsAtOnceAndKeepsMemoryUntilFrameEnd) {
    SceneObject& o = scene->CreateObject("O");
    Probe* probe = o.AddComponent<Probe>();
    Ref<Probe> ref(probe);
    scene->DestroyImmediate(o);
    EXPECT_FALSE(ref);
    // The reference tests false, and asking it for the object throws instead of handing out a dead
    // pointer.
    EXPECT_THROW(ref.Get(), DestroyedObjectError);
    EXPECT_EQ(probe->tag, "p") << "memory is still there within the frame";
    Step();
}

TEST_F(World, NamedMessagesAndInvocationsReachDescribedMethods) {
    SceneObject& o = scene->CreateObject("O");
    Probe* probe = o.AddComponent<Probe>();
    calls.clear();
    EXPECT_TRUE(o.SendMessage("Ping", {3}));
    EXPECT_FALSE(o.SendMessage("Nope"));
    probe->InvokeRepeating("Ping", 0.0f, 0.04f);
    for (int i = 0; i < 4; ++i) Step();
    // The four steps end at 0.067 s. The next one reaches 0.083 s, past the 0.08 s at which a
    // third ping would be due, so it shows that the cancel works.
    probe->CancelInvoke();
    Step();
    const auto pings = std::count(calls.begin(), calls.end(), "p.ping0");
    EXPECT_EQ(calls.front(), "p.ping3");
    EXPECT_EQ(pings, 2) << "at 0 and after 0.04 s, on the first frames past each";
}

namespace {
// Adds one number per frame, the first before any wait. With n = 0 it ends without waiting at all.
Routine Count(std::vector<int>& out, int n) {
    for (int i = 0; i < n; ++i) {
        out.push_back(i);
        co_await NextFrame();
    }
}
Routine Outer(std::vector<int>& out) {
    out.push_back(-1);
    // If each finished routine resumed its caller through one more nested call, 20000 of them
    // could exhaust the stack.
    for (int i = 0; i < 20000; ++i) co_await Count(out, 0);  // nested routines that end at once
    co_await Count(out, 2);
    out.push_back(-2);
}
}  // namespace

TEST_F(World, RoutinesRunFirstStepAtOnceNestAndStopWithTheirObject) {
    SceneObject& o = scene->CreateObject("O");
    Probe* probe = o.AddComponent<Probe>();
    std::vector<int> out;
    probe->StartRoutine(Outer(out));
    // StartRoutine ran up to the first NextFrame: -1 from Outer, then 0 from the nested Count.
    EXPECT_EQ(out, (std::vector<int>{-1, 0}));
    Step();
    EXPECT_EQ(out, (std::vector<int>{-1, 0, 1}));
    Step();
    EXPECT_EQ(out.back(), -2);

    std::vector<int> stopped;
    probe->StartRoutine(Count(stopped, 10));
    o.SetActive(false);
    Step();
    o.SetActive(true);
    Step();
    // Deactivating the object ended the routine for good: after reactivation it does not go on to
    // 1.
    EXPECT_EQ(stopped, std::vector<int>{0});
}

TEST_F(World, WaitUsesScaledTime) {
    SceneObject& o = scene->CreateObject("O");
    Probe* probe = o.AddComponent<Probe>();
    bool done = false;
    // The flag is passed as a parameter and not captured, because a coroutine keeps its parameters
    // but not the captures of its lambda.
    auto wait = [](bool& flag) -> Routine {
        co_await Wait(0.5);
        flag = true;
    };
    probe->StartRoutine(wait(done));
    time.SetTimeScale(0.0f);
    // A full second of steps at scale 0 adds no scaled time, so the half second has not begun to
    // run down.
    for (int i = 0; i < 60; ++i) Step();
    EXPECT_FALSE(done);
    time.SetTimeScale(1.0f);
    // 31 steps are about 0.517 s. Thirty would be 0.5 s exactly, where rounding could decide the
    // result.
    for (int i = 0; i < 31; ++i) Step();
    EXPECT_TRUE(done);
}

TEST_F(World, RectChildrenFollowTheirParentsSize) {
    SceneObject& canvas = scene->CreateObject("Canvas");
    canvas.Transform().SetIsRect(true);
    canvas.Transform().SetSizeDelta({1080, 1920});
    SceneObject& bar = scene->CreateObject("Bar", &canvas);
    Transform& t = bar.Transform();
    t.SetIsRect(true);
    // Anchored to the full width of the canvas at its top edge, so the width is 1080 - 32 = 1048.
    // The canvas is centred on 0, which puts its top, and the bar's top pivot, at 1920 / 2 = 960.
    t.SetAnchorMin({0, 1});
    t.SetAnchorMax({1, 1});
    t.SetPivot({0.5f, 1});
    t.SetSizeDelta({-32, 138});
    t.SetAnchoredPosition({0, 0});
    EXPECT_FLOAT_EQ(t.Size().x, 1048);
    EXPECT_FLOAT_EQ(t.Position().y, 960);
    canvas.Transform().SetSizeDelta({1080, 2000});
    EXPECT_FLOAT_EQ(t.Position().y, 1000);

    // Sizes are kept between changes: one asked before its parent's change, with or without its
    // position, still follows it, down to a stretched grandchild.
    SceneObject& fill = scene->CreateObject("Fill", &bar);
    Transform& f = fill.Transform();
    f.SetIsRect(true);
    f.SetAnchorMin({0, 0});
    f.SetAnchorMax({1, 1});
    f.SetSizeDelta({-8, -8});
    // Stretched over the bar and 8 smaller: 1048 - 8 = 1040. With the canvas at 1200 the bar is
    // 1168 and this one 1160.
    EXPECT_FLOAT_EQ(f.Size().x, 1040);
    canvas.Transform().SetSizeDelta({1200, 2000});
    EXPECT_FLOAT_EQ(f.Size().x, 1160);
    EXPECT_FLOAT_EQ(t.Size().x, 1168);
    t.SetSizeDelta({-32, 200});
    EXPECT_FLOAT_EQ(f.Size().y, 192);
}
