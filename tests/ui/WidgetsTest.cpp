/*
 * Drives single widgets, built from short markup or a shipped prefab, and checks what they show,
 * play or call. A test gets the component from its object, acts on it directly, steps frames where
 * time matters, then reads back the text, state or count. Markup reports to the tests through
 * Counter, whose method adds to one file-wide number that SetUp resets.
 */
#include "Harness.h"

#include "ui/audio/AudioManager.h"
#include "ui/scene/Coins.h"
#include "ui/widgets/MoreWidgets.h"
#include "ui/widgets/Widgets.h"

#include "engine/audio/AudioSource.h"
#include "engine/fx/Animator.h"
#include "engine/input/PointerEvent.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <array>
#include <tuple>

using namespace ui;

namespace {

// At file scope because markup, not the test, creates the Counter that adds to it.
int calls = 0;

class Counter : public engine::Component {
public:
    // Registering the method by name lets an attribute such as action='Counter.Count' reach it.
    static void Describe(engine::Type<Counter>& type) { type.Method("Count", &Counter::Count); }
    void Count() { ++calls; }
};

struct Widgets : ::testing::Test {
    test::UiRun run;
    void SetUp() override {
        // The type has to be known before a test makes an object whose markup names it.
        run.Types().Add<Counter>("Counter");
        calls = 0;
    }
    // Steps frames of 1/60 s. Adding 0.5 before the cast rounds to the nearest count, so 10.2 s is
    // 612 frames even if the product lands just below.
    void Seconds(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) run.Frame();
    }
};

// The shared buttons walk the button states and click when released, inside or not.
TEST_F(Widgets, ASharedButtonShowsItsStatesAndClicksOnRelease) {
    ASSERT_NE(run.runtime.Loader().Instantiate("Prefabs/UI/AudioManager"), nullptr);
    AudioManager& audio = *AudioManager::Instance();
    audio.SetClipVolume(1);
    engine::SceneObject* button = run.runtime.Loader().Instantiate("Prefabs/UI/Common/GreenButton");
    ASSERT_NE(button, nullptr);
    auto* animator = button->GetComponent<engine::Animator>();
    ASSERT_NE(animator, nullptr);
    EXPECT_EQ(animator->CurrentState(), "Normal");

    auto& press = *button->GetComponent<ButtonAnimator>();
    engine::PointerEvent pointer;
    press.OnPointerEnter(pointer);
    press.OnPointerDown(pointer);
    EXPECT_EQ(animator->CurrentState(), "Pressed");
    press.OnPointerExit(pointer);
    EXPECT_EQ(animator->CurrentState(), "Pressed") << "held, it stays down outside";
    // The pointer has left, so the release ends in Normal and not Highlighted, yet the click still
    // sounds.
    press.OnPointerUp(pointer);
    EXPECT_EQ(animator->CurrentState(), "Normal");
    EXPECT_EQ(audio.clip_audio->OneShotsPlaying(), 1);

    // No frame runs between the two clicks, so the first sound still counts: a total of 1 means
    // the second click added none.
    audio.SetClipVolume(0);
    press.OnPointerEnter(pointer);
    press.OnPointerDown(pointer);
    press.OnPointerUp(pointer);
    EXPECT_EQ(animator->CurrentState(), "Highlighted");
    EXPECT_EQ(audio.clip_audio->OneShotsPlaying(), 1) << "the sounds switch is off";
}

TEST_F(Widgets, ADelayedActionRunsOnceMoreThanItsRepeats) {
    // Pairs of repeat_time and expected runs: 2 repeats follow a first run and make 3, while -1 is
    // still repeating at the tenth.
    const std::pair<int, int> cases[] = {{2, 3}, {0, 1}, {-1, 10}};
    for (auto [repeats, runs] : cases) {
        calls = 0;
        engine::SceneObject* object = run.Make(
            fmt::format("<Object name='Timer'><Counter/>"
                        "<DelayAction delay='1' repeat_time='{}' action='Counter.Count'/></Object>",
                        repeats));
        // The extra 0.2 s leaves room for rounding after the tenth run and stops well short of an
        // eleventh.
        Seconds(10.2);
        EXPECT_EQ(calls, runs) << repeats;
        // Destroyed here so that one case's timer can't add to the next case's count.
        run.runtime.World().DestroyImmediate(*object);
    }
}

TEST_F(Widgets, SegmentedBarsFillTheirShares) {
    const std::tuple<float, std::array<float, 4>> cases[] = {
        {0.6f, {1, 1, 0.4f, 0}}, {0.0f, {0, 0, 0, 0}}, {1.0f, {1, 1, 1, 1}}};
    for (const auto& [value, fills] : cases) {
        for (int i = 0; i < 4; ++i) {
            // Segments count from 1. With four of them 0.6 covers 2.4 segments: two full, the
            // third at 0.4, the last empty.
            EXPECT_NEAR(SliderGroup::Fill(i + 1, 4, value), fills[i], 1e-5) << value << " " << i;
        }
    }
}

TEST_F(Widgets, ACountdownShowsMinutesAndSecondsAndHidesAtZero) {
    engine::SceneObject* object =
        run.Make("<Object name='Clock'><Text text=''/><TimeColdDownComponent text='.'/></Object>");
    auto* countdown = object->GetComponent<TimeColdDownComponent>();
    auto* text = object->GetComponent<engine::Text>();
    // The half second is cut off, not rounded up: 65.5 s reads as one minute and five seconds.
    countdown->SetTime(65.5f);
    EXPECT_EQ(text->GetText(), "01:05");
    EXPECT_TRUE(text->Enabled());
    countdown->SetTime(1.5f);
    Seconds(2.1);
    EXPECT_EQ(text->GetText(), "");
    EXPECT_FALSE(text->Enabled());
}

TEST_F(Widgets, TappingAStarLightsItAndTheOnesBefore) {
    engine::SceneObject* object = run.Make(
        "<Object name='Stars'><StarGroups onValueChange='Counter.Count'/><Counter/>"
        "<Object name='S0'><Image/><Button/><Object name='Lit'/></Object>"
        "<Object name='S1'><Image/><Button/><Object name='Lit'/></Object>"
        "<Object name='S2'><Image/><Button/><Object name='Lit'/></Object>"
        "<Object name='S3'><Image/><Button/><Object name='Lit'/></Object></Object>");
    auto* stars = object->GetComponent<StarGroups>();
    stars->stars[2]->Press();
    EXPECT_EQ(stars->Value, 3);
    EXPECT_EQ(calls, 1);
    std::vector<bool> lit;
    // A star's first child is its Lit object, whose active flag tells whether the star is lit.
    for (auto* star : object->Children()) lit.push_back(star->Children().front()->ActiveSelf());
    EXPECT_EQ(lit, (std::vector<bool>{true, true, true, false}));
}

}  // namespace

namespace {

TEST_F(Widgets, ASpawnerThrowsItsTapsAndRestsAfterTheLastCoinOfTheLast) {
    engine::SceneObject* object = run.Make(
        "<Object name='Spawner'><CoinSpawner coin='Coin' count='2' speed='0.05' SpawnTimes='2'/>"
        "<Object name='Coin' active='false'><CoinMovement min_life_time='0.1' max_life_time='0.1' "
        "duration='0.2' delay='0'/></Object></Object>");
    auto* spawner = object->GetComponent<CoinSpawner>();
    std::vector<std::string> heard;
    spawner->OnFirstCoinDestory.AddListener(
        [&](int id) { heard.push_back(fmt::format("first {}", id)); });
    spawner->OnLastCoinDestory.AddListener(
        [&](int id) { heard.push_back(fmt::format("last {}", id)); });
    // The throws happen before any frame runs, so the coins of both live side by side and the two
    // first-coin events come before either last-coin event.
    spawner->Throw(glm::vec3(0.0f));
    spawner->Throw(glm::vec3(0.0f));
    spawner->Throw(glm::vec3(0.0f));  // past its taps: ignored
    EXPECT_EQ(spawner->spawnID, 2);
    Seconds(1);
    EXPECT_EQ(heard, (std::vector<std::string>{"first 1", "first 2", "last 1", "last 2"}));
    EXPECT_FALSE(object->ActiveSelf());
}

}  // namespace

namespace {

TEST_F(Widgets, ATypewriterRevealsOneCharacterAStepAndEndsAStepAfterTheLast) {
    engine::SceneObject* object = run.Make(
        "<Object name='Talk'><Text text='零食shop很好吃'/><TypewritingEffect m_TimeSpace='0.25'/>"
        "</Object>");
    auto* text = object->GetComponent<engine::Text>();
    auto* writer = object->GetComponent<TypewritingEffect>();
    EXPECT_EQ(text->GetText(), "");
    // At 0.25 s a step, 0.8 s holds three steps. A step reveals a whole character, not a byte: the
    // first two take three UTF-8 bytes each.
    Seconds(0.8);
    EXPECT_EQ(text->GetText(), "零食s");
    // The text has nine characters. The cap of 600 frames ends the loop if the writer stalls, so
    // the checks below fail instead of the test hanging.
    int frames = 0;
    while (writer->CurrentNum() < 9 && frames++ < 600) run.Frame();
    EXPECT_NEAR(frames / 60.0 + 0.8, 9 * 0.25, 0.2);  // all shown after about 2.25 s
    EXPECT_TRUE(writer->isShowing);
    // Long enough for the one further 0.25 s step after which isShowing drops.
    Seconds(0.3);
    EXPECT_FALSE(writer->isShowing);
    EXPECT_EQ(text->GetText(), "零食shop很好吃");
}

}  // namespace
