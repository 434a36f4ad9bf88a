/*
 * Tests the debugging tools of the kit: the log window, frame rate label, stopwatches, text
 * markup, pool sample, small helpers and log viewer. Components are built from XML, and frames or
 * direct calls then drive them. GUI tests find an item by its id in the last GUI frame and feed
 * the pointer there, so a GUI frame has to run before anything can be pressed. Log entries reach
 * the debugger and the viewer through the engine's log, as they do in the game.
 */
#include "kit/KitRun.h"

#include "kit/debug/DebugHost.h"
#include "kit/debug/DebugTools.h"
#include "kit/debug/Debugger.h"
#include "kit/debug/LogViewer.h"
#include "kit/debug/StopwatchUtil.h"
#include "kit/ui/Markup.h"

#include "engine/gui/GuiLayer.h"

#include <chrono>
#include <cmath>
#include <thread>

using namespace kit;

namespace {

struct Tools : kittest::KitRun {
    // One frame of the debug GUI at 600 x 1024 pixels, the debugger's own layout size.
    engine::GuiLayer& gui = run.Service<engine::GuiLayer>();
    const glm::vec2 screen{600, 1024};

    void GuiFrame() { gui.Frame(run.World(), screen, 1 / 60.0f); }
    // Presses and releases on a button or toggle of the last GUI frame.
    bool Press(std::string_view item) {
        const engine::GuiItem* found = gui.FindItem(item);
        if (!found) return false;
        // The position is copied first, because found points into the last frame's items and the
        // next GUI frame lays them out anew.
        const glm::vec2 at = found->centre;
        // Press and release each get a frame of their own, so the GUI sees both states and can
        // recognise a click.
        gui.FeedPointer(at, true);
        GuiFrame();
        gui.FeedPointer(at, false);
        GuiFrame();
        return true;
    }
};

}  // namespace

TEST_F(Tools, TheDebuggerCountsTheLogColoursItsButtonAndFilters) {
    Debugger& debugger = Built<Debugger>(R"(<Object name="Debug"><Debugger/></Object>)");
    Frames(1);
    engine::Log::Info("plain");
    engine::Log::Warning("careful");
    EXPECT_EQ(debugger.Logs().size(), 2u);
    EXPECT_EQ(debugger.FpsColor().b, Markup::YellowColor.b) << "a warning makes it yellow";
    // The warning is still in the log, so this also shows that red takes precedence over yellow.
    engine::Log::Error("broken");
    EXPECT_EQ(debugger.Logs().back().type, "Error");
    EXPECT_EQ(debugger.FpsColor(), (engine::Color{1, 0, 0, 1})) << "an error wins";

    debugger.Clear();
    EXPECT_EQ(debugger.FpsColor(), engine::Color::White());
    EXPECT_EQ(debugger.InfoCount() + debugger.WarningCount() + debugger.ErrorCount(), 0);
    EXPECT_TRUE(debugger.Logs().empty());

    // Handed in directly to choose the kind: an assertion goes to the fatal count and leaves the
    // button white.
    debugger.HandleLog("held", "", LogKind::Assert);
    EXPECT_EQ(debugger.FatalCount(), 1);
    EXPECT_EQ(debugger.FpsColor(), engine::Color::White()) << "assertions do not colour it";

    engine::Log::Info("one more");
    // Filtering affects the list only. Of the two entries held since Clear, the assertion stays
    // listed, and the hidden one remains in InfoCount.
    debugger.SetShown("Info", false);
    EXPECT_EQ(debugger.Listed().size(), 1u) << "only the fatal entry is listed";
    EXPECT_EQ(debugger.InfoCount(), 1) << "but the info entry is counted";
    EXPECT_EQ(debugger.Logs()[0].time.size(), 8u) << "HH:mm:ss";
}

TEST_F(Tools, TheDebuggersButtonsWorkThroughTheGui) {
    // The glyphs for the Chinese button labels have to be loaded before the GUI is drawn with
    // them.
    ASSERT_TRUE(gui.LoadFonts(20, "卸载未使用的资源使用垃圾回收")) << gui.FontError();
    Debugger& debugger = Built<Debugger>(R"(<Object name="Debug"><Debugger/></Object>)");
    DebugHost& host = DebugHost::Current();
    int unloads = 0;
    host.unloadUnusedAssets = [&] { ++unloads; };
    Frames(1);
    GuiFrame();
    // The same button opens and closes the window: the first press expands it to the full width of
    // 600, the last one shrinks it to a height of 60.
    ASSERT_TRUE(Press("fps"));
    EXPECT_TRUE(debugger.Expanded());
    EXPECT_EQ(debugger.WindowRect().width, 600);
    GuiFrame();
    for (const char* page : Debugger::kPageNames) EXPECT_NE(gui.FindItem(page), nullptr) << page;

    engine::Log::Info("plain");
    GuiFrame();
    ASSERT_TRUE(Press("Info"));  // the toggle keeps its id while its count changes
    EXPECT_FALSE(debugger.Shows("Info"));
    ASSERT_TRUE(Press("Clear"));
    EXPECT_TRUE(debugger.Logs().empty());

    ASSERT_TRUE(Press("Memory"));
    EXPECT_EQ(debugger.Page(), DebugType::Memory);
    GuiFrame();
    ASSERT_TRUE(Press("卸载未使用的资源"));
    EXPECT_EQ(unloads, 1);
    ASSERT_TRUE(Press("fps"));
    EXPECT_FALSE(debugger.Expanded());
    EXPECT_EQ(debugger.WindowRect().height, 60);
}

TEST_F(Tools, TheGuiIsLaidOutFor600By1024OrTheOtherWayRound) {
    // Each side is divided by the layout size: 540 / 600 = 0.9 and 960 / 1024 = 0.9375. A screen
    // wider than high swaps the layout to 1024 x 600, so 2048 x 1200 gives 2 and 2.
    const std::pair<glm::vec2, glm::vec2> cases[] = {
        {{600, 1024}, {1, 1}}, {{540, 960}, {0.9f, 0.9375f}}, {{2048, 1200}, {2, 2}}};
    for (auto [screen, scale] : cases) EXPECT_EQ(Debugger::GuiScale(screen), scale);
}

TEST_F(Tools, TheFrameRateLabelMeasuresBlendsAndStandsInItsCorner) {
    ShowFPS& fps = Built<ShowFPS>(R"(<Object name="Fps"><ShowFPS/></Object>)");
    // Twenty frames of 0.02 s are 0.4 s of measuring, at 1 / 0.02 = 50 frames per second.
    for (int i = 0; i < 20; ++i) fps.Measure(0.02f);
    EXPECT_NEAR(fps.Fps(), 50, 0.01);
    const engine::Color target = fps.TargetColor();
    // The green and red shares add up to one, 25/35 + 10/35, so the colour is a blend that leans
    // towards green at this rate.
    EXPECT_NEAR(target.g, 25.0f / 35.0f, 1e-4);
    EXPECT_NEAR(target.r, 10.0f / 35.0f, 1e-4);
    EXPECT_EQ(fps.Text(), "FPS: 50.00");

    struct Case {
        FPSLocType location;
        engine::gui::Rect rect;
    };
    // The lower labels are 20 high instead of 32, and both start at 1038, which is 42 above the
    // bottom edge.
    const Case cases[] = {{FPSLocType::LeftTop, {10, 10, 100, 32}},
                          {FPSLocType::LeftBotton, {10, 1038, 100, 20}},
                          {FPSLocType::RightTop, {1750, 10, 100, 32}},
                          {FPSLocType::RightBotton, {1750, 1038, 100, 20}}};
    for (const Case& c : cases) {
        fps.Location = c.location;
        EXPECT_EQ(fps.LabelRect({1920, 1080}), c.rect) << static_cast<int>(c.location);
    }
    // 9 is none of the four corners. The loop ended with RightBotton, so the label must keep that
    // rectangle.
    fps.Location = static_cast<FPSLocType>(9);
    EXPECT_EQ(fps.LabelRect({1920, 1080}), cases[3].rect) << "an unknown corner keeps the last";
}

TEST_F(Tools, StopwatchesTimeAndLogInYellow) {
    EXPECT_EQ(StopwatchUtil::Stop(42), 0) << "never started";
    StopwatchUtil::Start(1);
    const auto nap = [] { std::this_thread::sleep_for(std::chrono::milliseconds(30)); };
    nap();
    EXPECT_GE(StopwatchUtil::Stop(1, false), 30);
    EXPECT_EQ(StopwatchUtil::Stop(1, false), 0) << "forgotten once stopped";
    const int64_t once = StopwatchUtil::TestOnce(nap, false);
    // The lower bound is certain, as sleep_for waits at least the time given. The upper one is
    // wide because a busy machine may wake the thread late.
    EXPECT_GE(once, 30);
    EXPECT_LT(once, 1000);
    EXPECT_EQ(StopwatchUtil::TestOnce(nullptr), 0);
    // No runs means no average. The result is NaN, which is unequal even to itself and so needs
    // isnan.
    EXPECT_TRUE(std::isnan(StopwatchUtil::TestAverage(nap, 0, false)));

    // Fixes the device clock so that the time in the log line can be compared as text.
    run.Device().Set(engine::DateTime(2026, 12, 18, 9, 30, 5));
    EXPECT_EQ(StopwatchUtil::LogLine(1500),
              "<color=#ffea04ff>[Stopwatch Test]</color> 2026-12-18 09:30:05Z\t1500");
}

TEST_F(Tools, MarkupWrapsInOrderWithTheLastAdapterOutermost) {
    using namespace Markup;
    // Each adapter wraps the result of the one before: x gets its colour, then bold, then the size
    // on the outside.
    EXPECT_EQ(Create("x", {Green(), Blod(), Size(15)}),
              "<size=15><b><color=#00ff00ff>x</color></b></size>");
    // A size below 1 is raised to 1.
    EXPECT_EQ(Size(0).ToString("x"), "<size=1>x</size>");
    EXPECT_EQ(ColorToMarkup(YellowColor), "#ffea04ff");
    // 0.5 * 255 is 127.5, and the fraction is cut off: 127 is 7f, where rounding would give 80.
    EXPECT_EQ(ColorToMarkup({0.5f, 0.5f, 0.5f, 1}), "#7f7f7fff");
    EXPECT_EQ(MarkupAdapter("[%", "%]").ToString("a"), "[aaa]")
        << "every placeholder, the middle one included";
    EXPECT_EQ(MarkupExtension::ToMarkup(12, {Red()}), "<color=#ff0000ff>12</color>");
    // The lone "<" and the <br> stay, since neither is a tag that the markup writes.
    EXPECT_EQ(Strip("<color=green>[AD]</color> a<b> < 3 </b><i>x</i><size=2>y</size> <br>"),
              "[AD] a < 3 xy <br>")
        << "only the markup's own tags go";
    EXPECT_EQ(MarkupTest::Lines()[1],
              "[Markup 测试2]<size=12><i><color=#ffea04ff> 复合样式</color></i></size>"
              "<color=#ff00ffff> 洋红</color><i> 斜体</i><size=14><b> 加粗</b></size>");
}

TEST_F(Tools, ThePoolSampleGivesBackFromARandomPointDownToTheFirst) {
    engine::SceneObject& root = Build(R"(
        <Object name="Sample">
          <PoolTest Ball="Ball"/>
          <Object name="Ball" active="false"/>
        </Object>)");
    PoolTest& sample = *root.GetComponent<PoolTest>();
    // The sample records objects over time, so frames run until there are two, for 100 frames at
    // most.
    for (int i = 0; i < 100 && sample.Recorded() < 2; ++i) Frames(1, 0.05);
    ASSERT_EQ(sample.Recorded(), 2u);
    sample.GiveBack();
    EXPECT_EQ(sample.Recorded(), 1u) << "with two, r is 0: only the first goes back";
}

TEST_F(Tools, SmallToolsForceTheTimeScaleAndWrapTheirSum) {
    engine::SceneObject& root = Build(R"(
        <Object name="Tools"><TimeShift Speed="3"/><LowPerformace Count="100000"/></Object>)");
    Frames(1);
    EXPECT_EQ(run.Clock().TimeScale(), 3.0f);
    // The sum of 0 to 99999 is 4999950000, more than 32 bits hold; less 4294967296 it leaves
    // 704982704. It is computed in 64 bits and then cut, because signed overflow would be
    // undefined.
    const uint32_t wrapped = static_cast<uint32_t>(100000ull * 99999ull / 2);
    EXPECT_EQ(root.GetComponent<LowPerformace>()->Sum(), static_cast<int32_t>(wrapped));
    root.GetComponent<TimeShift>()->SetSpeed(0.5f);
    // No frame runs in between, so SetSpeed has to act on the clock at once.
    EXPECT_EQ(run.Clock().TimeScale(), 0.5f);
}

TEST_F(Tools, TheLogViewerTellsItsReceiversAndKeepsTheLatestLines) {
    engine::SceneObject& root = Build(R"(
        <Object name="Viewer"><LogViewer/>
          <Object name="Shield"><LogViewerReceiver/></Object>
        </Object>)");
    Frames(1);
    LogViewer& viewer = *root.GetComponent<LogViewer>();
    // The receiver sits on a child object, so Show and Hide must reach below the viewer's own
    // object.
    auto& receiver = *root.Children()[0]->GetComponent<LogViewerReceiver>();
    viewer.Show();
    EXPECT_TRUE(receiver.ViewerShown());
    viewer.Hide();
    EXPECT_FALSE(receiver.ViewerShown());
    // Five lines more than the viewer keeps: the oldest are dropped, and since counting starts at
    // 0 the last one is numbered kKeptLines + 4.
    for (size_t i = 0; i < LogViewer::kKeptLines + 5; ++i) engine::Log::Info("line {}", i);
    EXPECT_EQ(viewer.Lines().size(), LogViewer::kKeptLines);
    EXPECT_EQ(viewer.Lines().back().message, fmt::format("line {}", LogViewer::kKeptLines + 4));
}
