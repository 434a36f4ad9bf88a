// One process runs the engine twice, one run after the other, as the tests and the debug window's
// restart do: nothing of the first run may linger in the second.
#include "engine/EngineTypes.h"
#include "engine/Runtime.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderLists.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// The button is centred on (0, -400), the point that OneRun presses and releases. Its label lies
// over it but is no raycast target, so the tap is meant for the button's own image.
constexpr std::string_view kScene = R"(
<Scene name="Shop">
  <Object name="MainCamera" tag="MainCamera"><Camera/><WorldRaycaster/></Object>
  <Object name="Candy"><SpriteRenderer/><BoxCollider2D size="100 100"/></Object>
  <Object name="EventSystem"><EventSystem/></Object>
  <Object name="Canvas" size="1080 1920">
    <Canvas/><CanvasRaycaster/>
    <Object name="Buy" size="300 120" position="0 -400">
      <Image color="#54B836"/><Button/>
      <Object name="Label" stretch="0"><Text term="UI/Buy" raycastTarget="false"/></Object>
    </Object>
  </Object>
</Scene>)";

// Holds plain copies and no pointers into the run, so a report can still be read after its Runtime
// is gone.
struct RunReport {
    int clicks = 0;
    size_t sprites = 0;
    size_t canvases = 0;
    size_t commands = 0;
    std::string label;
    bool currentIsOwn = false;
};

// Starts a run, builds the scene, taps the button through the pointer and looks at what the
// run keeps.
RunReport OneRun() {
    RunReport report;
    Runtime run({.assetRoots = {SNACK_TEST_ASSETS}});
    RegisterEngineTypes(run.Types());
    EXPECT_TRUE(StartEngineServices(run, {.sound = false}));
    EXPECT_TRUE(run.Texts().Load(run.Resources()));
    Input& input = run.Service<Input>();
    // The hook is added before the scene exists, so it looks up the current event system in each
    // frame and does nothing while there is none.
    run.AddEarlyHook([&input] {
        if (EventSystem* events = EventSystem::Current()) events->Process(input);
    });
    EXPECT_TRUE(run.Loader().InstantiateText(kScene, "Shop.xml"));
    auto* button = run.World().Find("Canvas/Buy")->GetComponent<Button>();
    button->onClick.AddListener([&report] { ++report.clicks; });

    // Each pass is one frame: BeginFrame comes first, then the pointer event, then Frame, whose
    // early hook hands the input to the event system. Press and release fall in two frames and
    // together make one click.
    for (bool press : {true, false}) {
        input.BeginFrame();
        press ? input.PointerPressed({0, -400}) : input.PointerReleased({0, -400});
        run.Frame(1.0 / 60.0);
    }
    RenderLists& lists = RenderLists::Of(run.World());
    report.sprites = lists.sprites.size();
    report.canvases = lists.canvases.size();
    DrawList drawn;
    Renderer::Collect(run.World(), nullptr, drawn);
    report.commands = drawn.Commands().size();
    report.label = run.World().Find("Canvas/Buy/Label")->GetComponent<Text>()->GetText();
    // Compares the process-wide current event system with the one in this run's scene, which has
    // to happen while the run is alive. A leftover from the first run would make this false in the
    // second.
    report.currentIsOwn =
        EventSystem::Current() == run.World().Find("EventSystem")->GetComponent<EventSystem>();
    StopEngineServices();
    return report;
}

}  // namespace

TEST(Runs, ASecondRunInOneProcessStartsCleanAndWorksAlike) {
    const RunReport first = OneRun();
    EXPECT_EQ(EventSystem::Current(), nullptr) << "the event system went with its run";
    const RunReport second = OneRun();
    for (const RunReport* run : {&first, &second}) {
        EXPECT_EQ(run->clicks, 1);
        EXPECT_EQ(run->sprites, 1u);
        EXPECT_EQ(run->canvases, 1u);
        EXPECT_EQ(run->label, "Buy") << "the run's own texts translate the term";
        EXPECT_TRUE(run->currentIsOwn);
    }
    // The two runs are compared with each other, so the test does not depend on the exact number
    // of commands the scene takes.
    EXPECT_EQ(first.commands, second.commands);
    EXPECT_GE(second.commands, 2u) << "the button and its label";
}

TEST(Runs, EachRunFindsItsOwnServicesAndTheOneSetLast) {
    // A type local to this test, so nobody else can have put a service of it into a run.
    // FindService only looks and gives null when there is none, while Service makes one on first
    // use.
    struct Tally {
        int n = 0;
    };
    {
        Runtime first(Runtime::Options{});
        EXPECT_EQ(first.FindService<Tally>(), nullptr);
        first.Service<Tally>().n = 3;
        EXPECT_EQ(first.FindService<Tally>()->n, 3);
        {
            Runtime second(Runtime::Options{});
            EXPECT_EQ(second.FindService<Tally>(), nullptr);
            EXPECT_EQ(second.Service<Tally>().n, 0);
        }
        auto set = std::make_shared<Tally>();
        set->n = 7;
        // Takes the place of the Tally that Service made above, the one with n at 3. Both lookups
        // must now give this very object, so addresses are compared and not values.
        first.SetService(set);
        EXPECT_EQ(&first.Service<Tally>(), set.get());
        EXPECT_EQ(first.FindService<Tally>(), set.get());
    }
    Runtime later(Runtime::Options{});
    EXPECT_EQ(later.FindService<Tally>(), nullptr);
}
