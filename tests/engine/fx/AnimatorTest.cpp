/*
 * Drives an Animator through the states of a controller asset and checks what its clips do to
 * child objects and which methods their events call. Some tests step the animator directly, which
 * leaves the run's clock out, while others run whole frames to bring in scaled time. The rest
 * parse controllers with mistakes from text and play a single clip without a controller.
 */
#include "FxFixture.h"

#include "engine/core/Log.h"
#include "engine/fx/Animation.h"
#include "engine/fx/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/types/Fields.h"

using namespace engine;
using fxtest::FxRun;

namespace {

// Receives the animation events. Clips name the methods to call, so Describe registers both under
// the names the clips use, and each call leaves a trace to count.
class Lid : public Component {
public:
    int opened = 0;
    std::vector<std::string> rings;
    void OnOpened() { ++opened; }
    void Ring(std::string sound) { rings.push_back(std::move(sound)); }
    static void Describe(Type<Lid>& type) {
        type.Method("OnOpened", &Lid::OnOpened).Method("Ring", &Lid::Ring);
    }
};

struct AnimatorRun : FxRun {
    Animator* animator = nullptr;
    Lid* events = nullptr;
    SceneObject* lid = nullptr;
    SceneObject* glow = nullptr;

    void SetUp() override {
        FxRun::SetUp();
        // The type must be known before the scene text is read, as the text has a Lid element.
        run->Types().Add<Lid>("Lid");
        SceneObject* box = run->Loader().InstantiateText(
            "<Object name='Trash'><Lid/><Animator controller='Animation/Lid'/>"
            "<Object name='Lid'><SpriteRenderer/></Object><Object name='Glow'/></Object>",
            "trash.xml");
        // A fatal failure in SetUp keeps the test body from running, so the tests never use the
        // pointers below unset.
        ASSERT_NE(box, nullptr);
        animator = box->GetComponent<Animator>();
        events = box->GetComponent<Lid>();
        lid = &box->Transform().Find("Lid")->Object();
        glow = &box->Transform().Find("Glow")->Object();
    }
};

}  // namespace

TEST_F(AnimatorRun, BoolsAndExitTimesMoveBetweenStatesAndClipsSetProperties) {
    struct Step {
        const char* what;
        int open;  // -1 leaves the parameter alone
        float seconds;
        const char* state;
        // Zero means the height is not checked, as the loop below skips it, so a 0 in the table
        // does not claim that the lid is down.
        float lidY;
        bool glowing;
    };
    // The steps build on each other, with one animator going through them all. The opening lasts
    // 0.5 s: two steps of 0.25 s bring it to its end, where it passes on to Open without any
    // parameter.
    const Step steps[] = {
        {"starts in the default state", -1, 0.0f, "Closed", 0, false},
        {"stays without the parameter", -1, 1.0f, "Closed", 0, false},
        {"the parameter starts the opening", 1, 0.0f, "Opening", 0, false},
        {"half way", -1, 0.25f, "Opening", 50, false},
        {"the clip's end passes on by exit time", -1, 0.25f, "Open", 0, true},
        {"closing on the parameter", 0, 0.0f, "Closed", 0, false},
        {"open again", 1, 0.1f, "Opening", 0, false},
    };
    for (const Step& step : steps) {
        if (step.open >= 0) animator->SetBool("open", step.open == 1);
        animator->Step(step.seconds);
        EXPECT_EQ(animator->CurrentState(), step.state) << step.what;
        if (step.lidY != 0) {
            EXPECT_NEAR(lid->Transform().LocalPosition().y, step.lidY, 0.01f) << step.what;
        }
        EXPECT_EQ(glow->ActiveSelf(), step.glowing) << step.what;
    }
    EXPECT_TRUE(animator->GetBool("open"));
}

TEST_F(AnimatorRun, EventsCallMethodsByNameOncePerPassAndEachLoop) {
    animator->SetBool("open", true);
    // A step of no length takes the transition without moving the clip, so the time in Opening
    // counts from zero.
    animator->Step(0.0f);
    for (int i = 0; i < 10; ++i) animator->Step(0.1f);  // the opening ends at 0.5
    EXPECT_EQ(events->opened, 1);
    for (int i = 0; i < 25; ++i) animator->Step(0.1f);  // 2.5 s of the looping state
    EXPECT_EQ(events->rings, (std::vector<std::string>{"ding", "ding", "ding"}));
    EXPECT_EQ(events->opened, 1);
}

TEST_F(AnimatorRun, PlaySpeedLengthAndReenabling) {
    // The second argument is a share of the clip and not seconds: half of the 0.5 s opening is
    // 0.25 s, where the lid stands at 50.
    animator->Play("Opening", 0.5f);
    EXPECT_EQ(animator->CurrentState(), "Opening");
    EXPECT_NEAR(lid->Transform().LocalPosition().y, 50, 0.01f);
    EXPECT_FLOAT_EQ(lid->GetComponent<SpriteRenderer>()->Color().a, 1.0f);
    animator->SetSpeed(2.0f);
    // The length takes the speed into account: 0.5 s at speed 2 is 0.25 s.
    EXPECT_FLOAT_EQ(animator->CurrentStateLength(), 0.25f);
    animator->Object().SetActive(false);
    animator->Object().SetActive(true);
    EXPECT_EQ(animator->CurrentState(), "Closed") << "enabling starts from the default state";
    run->Clock().SetTimeScale(1.0f);
    animator->SetBool("open", true);
    // This frame only takes the transition and adds no time to the new clip. The next one moves it
    // 0.2 s, and a lid that is at 50 after 0.25 s is then at 40. The speed has outlasted the
    // switching off and on.
    Frames(1, 0.1);
    EXPECT_EQ(animator->CurrentState(), "Opening");
    Frames(1, 0.1);  // scaled time at speed 2 moves the clip 0.2 s
    EXPECT_NEAR(lid->Transform().LocalPosition().y, 40, 0.5f);
}

TEST(AnimatorControllerFile, MistakesNameFileAndLine) {
    Assets assets;
    const std::pair<const char*, const char*> cases[] = {
        {"<AnimatorController>\n</AnimatorController>", "a.xml:1: a controller without states"},
        {"<AnimatorController>\n<State name='A'>\n<Transition to='B' when='x'/></State>"
         "</AnimatorController>",
         "a.xml:3: no state 'B' to go to"},
        {"<AnimatorController><State name='A'>\n<Transition to='A' when='x'/></State>"
         "</AnimatorController>",
         "a.xml:2: no parameter 'x'"},
        {"<AnimatorController><State name='A'>\n<Transition to='A'/></State>"
         "</AnimatorController>",
         "a.xml:2: a transition needs a condition or an exit time"},
        {"<AnimatorController><State name='A'><Clip>\n<Track property='size' keys='0:1'/>"
         "</Clip></State></AnimatorController>",
         "a.xml:2: unknown animated property 'size'"},
        {"<AnimatorController><State name='A'><Clip>\n\n<Track property='alpha' keys='1:1 "
         "0:0'/></Clip></State></AnimatorController>",
         "a.xml:3: bad key '0:0' for alpha"},
        {"<AnimatorController default='B'><State name='A'/></AnimatorController>",
         "a.xml:1: no default state 'B'"},
        {"<AnimatorController><State name='A'/>\n<Stat name='B'/></AnimatorController>",
         "a.xml:2: unknown element 'Stat'"},
        {"<AnimatorController>\n<State name='A'>", "a.xml:2:"},
    };
    for (auto [xml, message] : cases) {
        std::string error;
        EXPECT_EQ(AnimatorController::Parse(xml, "a.xml", assets, error), nullptr) << xml;
        // Compares only as much of the error as the case gives. The unclosed document relies on
        // this: its case states file and line and leaves the rest of the message open.
        EXPECT_EQ(error.substr(0, std::string_view(message).size()), message) << xml;
    }
}

TEST_F(FxRun, TheSimplePlayerPlaysItsClipOnceAndStops) {
    Assets& assets = run->Resources();
    std::string error;
    auto clip = ParseAnimationClip(
        "<Clip name='Pop'><Track property='localScale' keys='0:0,0,1 0.5:1,1,1'/></Clip>",
        "pop.xml", assets, error);
    ASSERT_NE(clip, nullptr) << error;
    auto& animation = Make<Animation>([](Animation&) {});
    EXPECT_FALSE(animation.Play("Pop")) << "not one of its clips yet";
    animation.AddClip(clip);
    ASSERT_TRUE(animation.Play("Pop"));
    // Half way through the 0.5 s clip, so the scale is half way from 0 to 1. Two more frames go
    // past the end, where the last key's value must stay.
    Frames(1, 0.25);
    EXPECT_TRUE(animation.IsPlaying("Pop"));
    EXPECT_NEAR(animation.Transform().LocalScale().x, 0.5f, 1e-4f);
    Frames(2, 0.25);
    EXPECT_FALSE(animation.IsPlaying());
    EXPECT_FLOAT_EQ(animation.Transform().LocalScale().x, 1.0f);
}
