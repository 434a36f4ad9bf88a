/*
 * Checks which value a tween computes for a factor and where it writes that value. Most tests call
 * Evaluate or SetValue directly, so no clock is involved; the group test and the allocation test
 * run frames instead. Between them they cover lists of points, curves, clamping, colours, text,
 * sizes, reuse by Begin and members driven by a group.
 */
#include "kit/KitRun.h"

#include "kit/tween/TransformTweens.h"
#include "kit/tween/TweenCurve.h"
#include "kit/tween/TweenGroup.h"
#include "kit/tween/UiTweens.h"

#include "AllocationCount.h"

#include <glm/gtc/quaternion.hpp>

using namespace kit;
using Values = kittest::KitRun;

// Three points make two segments of half the factor each, whatever their lengths. At 0.75 the
// queue is halfway from 10 to 30, which gives 20.
TEST_F(Values, QueuesCutTheFactorIntoEqualSegmentsInBothDirections) {
    auto& queue = Built<TweenQueuePositon>(
        R"(<Object name="Q"><TweenQueuePositon Params="0 0 0; 10 0 0; 30 0 0"/></Object>)");
    const std::pair<float, float> cases[] = {{0, 0}, {0.25f, 5}, {0.5f, 10}, {0.75f, 20}, {1, 30}};
    for (auto [factor, x] : cases) EXPECT_FLOAT_EQ(queue.Evaluate(factor).x, x) << factor;
    queue.PlayBackword();
    for (auto [factor, x] : cases) EXPECT_FLOAT_EQ(queue.Evaluate(factor).x, x) << factor;
    // Evaluate also records the segment it used, so this call must come before the three checks.
    // The result is the same in both directions, but running backward the segment is held with its
    // ends exchanged: from 30 to 10.
    queue.Evaluate(0.75f);
    EXPECT_EQ(queue.CurrentIndex(), 2);
    EXPECT_EQ(queue.CurrentFrom().x, 30);
    EXPECT_EQ(queue.CurrentTo().x, 10);

    auto& empty = Built<TweenQueuePositon>(
        R"(<Object name="E"><TweenQueuePositon From="1 0 0" To="3 0 0"/></Object>)");
    Frames(1);
    EXPECT_FLOAT_EQ(empty.Evaluate(0.5f).x, 2) << "no list runs from From to To";
}

TEST_F(Values, OnlyFloatsStayBetweenTheirEnds) {
    auto& width = Built<TweenWidth>(
        R"(<Object name="W" size="0 10"><TweenWidth From="0" To="100" Curve=""/></Object>)");
    auto& move = Built<TweenPosition>(
        R"(<Object name="P"><TweenPosition From="0 0 0" To="100 0 0" Curve=""/></Object>)");
    const float overshoot = engine::Ease::EaseOutBack(0, 1, 0.7f);
    // The test means something only if the curve really passes 1 at this point.
    ASSERT_GT(overshoot, 1.0f);
    // A float is held at To, while the vector below may run past its end and so keeps the swing of
    // the curve.
    EXPECT_EQ(width.Evaluate(overshoot), 100.0f);
    EXPECT_GT(move.Evaluate(overshoot).x, 100.0f);
    auto& color = Built<TweenColor>(
        R"(<Object name="C"><Image/><TweenColor From="#ffffffff" To="#ff000000"/></Object>)");
    // The digits run red, green, blue, alpha, so To is red with no opacity and halfway gives an
    // alpha of 0.5.
    EXPECT_EQ(color.Evaluate(0.5f), (engine::Color{1, 0.5f, 0.5f, 0.5f}));
}

TEST_F(Values, EachTweenWritesItsOwnValue) {
    auto& label = Build(R"(<Object name="L"><Text/><TweenText From="0" To="1"/></Object>)");
    label.GetComponent<engine::Text>()->SetText("Hello");
    auto* text = label.GetComponent<TweenText>();
    text->SetValue(0.5f);
    // Half of five letters is 2.5, which is cut to two.
    EXPECT_EQ(label.GetComponent<engine::Text>()->GetText(), "He");
    text->SetValue(1.0f);
    // The tween keeps the full text; working from the shortened "He" could not bring back the
    // rest.
    EXPECT_EQ(label.GetComponent<engine::Text>()->GetText(), "Hello");

    auto& rect = Built<TweenHeight>(R"(<Object name="R" size="200 50"><TweenHeight/></Object>)");
    rect.SetValue(80);
    // Only the height is written, and the width of 200 stays.
    EXPECT_EQ(rect.Object().Transform().SizeDelta(), glm::vec2(200, 80));

    auto& xyz = Built<TweenPositionXYZ>(R"(<Object name="X"><TweenPositionXYZ/></Object>)");
    for (float f : {0.0f, 0.5f, 1.0f}) {
        // SetValue bends the value by an amount that depends on the current factor, so the factor
        // must be set first. The bend vanishes at 0, 0.5 and 1, and at 0.25 it turns 2 into
        // 2.1875.
        xyz.SetNowFactor(f);
        xyz.SetValue({2, 2, 2});
        EXPECT_NEAR(xyz.Object().Transform().LocalPosition().x, 2.0f, 1e-5f) << f;
    }
    xyz.SetNowFactor(0.25f);
    xyz.SetValue({2, 2, 2});
    EXPECT_NEAR(xyz.Object().Transform().LocalPosition().x, 2 * 1.09375f, 1e-3f);

    // A control's state colour and an image through a list of colours, on their own object.
    auto& block = Build(
        R"(<Object name="B"><Image/><Button/><TweenColorBlock ColorBlockType="PressedColor"/>
             <TweenQueueColor Params="#000000ff; #ffffffff"/></Object>)");
    Frames(1);
    block.GetComponent<TweenColorBlock>()->SetValue(engine::Color{1, 0, 0, 1});
    // The colour goes into the button's pressed state, not into the image.
    EXPECT_EQ(block.GetComponent<engine::Selectable>()->Colors().pressed,
              (engine::Color{1, 0, 0, 1}));
    auto* queueColor = block.GetComponent<TweenQueueColor>();
    queueColor->SetValue(queueColor->Evaluate(1));
    EXPECT_EQ(block.GetComponent<engine::Image>()->Color(), engine::Color::White());
}

TEST_F(Values, BeginStartsOneTweenOnAnObject) {
    auto& image = Build(
        R"(<Object name="I"><Image color="#ffffff33"/><TweenAlpha EaseType="EaseInQuad"/></Object>)");
    TweenAlpha* alpha = TweenAlpha::Begin(image, 1.5f, 0.3f);
    EXPECT_EQ(alpha, image.GetComponent<TweenAlpha>()) << "reused";
    // The tween starts from the alpha the image has now, 33 in hex, which is 51 / 255 = 0.2.
    EXPECT_NEAR(alpha->from, 0.2f, 1e-6f);
    // The requested 1.5 is held to full opacity.
    EXPECT_EQ(alpha->to, 1.0f);
    EXPECT_EQ(alpha->easeType, engine::EaseType::EaseInQuad) << "kept";

    auto& group = Build(R"(<Object name="G"><CanvasGroup/></Object>)");
    TweenCanvasGroupAlpha::Begin(group, 0, 1);
    TweenCanvasGroupAlpha::Begin(group, 0, 1);
    std::vector<TweenCanvasGroupAlpha*> fades;
    group.GetComponents(fades);
    // The second Begin gives the object another tween and leaves the first one running. The size
    // is asserted because the next line indexes both.
    ASSERT_EQ(fades.size(), 2u);
    EXPECT_TRUE(fades[0]->IsPlaying() && fades[1]->IsPlaying());

    auto& slider = Build(R"(<Object name="S"><Slider maxValue="100"/></Object>)");
    // The target is held to the slider's own maximum of 100.
    EXPECT_EQ(TweenSlider::Begin(slider, 250, 1)->to, 100.0f);
}

TEST_F(Values, TweenTransfromTurnsTheShorterWay) {
    auto& root = Build(R"(<Object name="Root">
        <Object name="A" rotation="350"/><Object name="B" rotation="10" position="10 0"/>
        <Object name="T"><TweenTransfrom From="A" To="B"/></Object></Object>)");
    auto* tween = root.Transform().Find("T")->Object().GetComponent<TweenTransfrom>();
    tween->SetValue(0.5f);
    const engine::Transform& t = tween->Object().Transform();
    // From 350 to 10 the shorter way passes through 0; the longer way would stand at 180 here.
    EXPECT_NEAR(std::fabs(t.LocalEulerAngles().z), 0.0f, 1e-3f);
    EXPECT_NEAR(t.LocalPosition().x, 5.0f, 1e-4f);
}

TEST_F(Values, CurvesPassThroughTheirPoints) {
    auto& line = Built<TweenCurve>(
        R"(<Object name="C"><TweenCurve Params="0 0 0; 1 0 0; 2 0 0"/></Object>)");
    const std::pair<float, float> cases[] = {{0.5f, 1}, {0.25f, 0.5f}, {1, 2}};
    for (auto [factor, x] : cases) {
        const glm::vec3 p = line.Evaluate(factor);
        EXPECT_NEAR(p.x, x, 1e-5f) << factor;
        EXPECT_NEAR(p.y, 0, 1e-5f) << factor;
    }
    auto& bend = Built<TweenCurve>(
        R"(<Object name="C"><TweenCurve Params="0 0 0; 1 1 0; 2 0 0"/></Object>)");
    // The middle point of three lies at factor 0.5 and is met exactly, not merely approached as a
    // control point.
    EXPECT_EQ(bend.Evaluate(0.5f), glm::vec3(1, 1, 0));
    // Just before the point the curve must already be close to it, which rules out a jump between
    // the two pieces.
    EXPECT_NEAR(glm::distance(bend.Evaluate(0.499f), glm::vec3(1, 1, 0)), 0, 0.01f);

    // Points in the parent's space follow the parent.
    auto& parent = Build(R"(<Object name="P" position="10 0">
        <Object name="C"><TweenCurve Params="0 0 0; 1 0 0; 2 0 0"/></Object></Object>)");
    auto* inParent = parent.Transform().Find("C")->Object().GetComponent<TweenCurve>();
    // The last point, 2, is shifted by the parent's 10, so Evaluate answers in world space.
    EXPECT_NEAR(inParent->Evaluate(1).x, 12.0f, 1e-4f);
}

TEST_F(Values, AGroupDrivesItsMembersWithItsOwnTiming) {
    auto& root = Build(R"(<Object name="G">
        <TweenGroup Duration="1" TimeScale="false" AutoPlay="FirstFrame"/>
        <Object name="M"><TweenScale From="1 1 1" To="2 2 2" Duration="0.5"/></Object></Object>)");
    auto* member = root.Transform().Find("M")->Object().GetComponent<TweenScale>();
    int events = 0;
    member->onStart.AddListener([&] { ++events; });
    member->onFinish.AddListener([&] { ++events; });
    std::vector<float> seen;
    for (int i = 0; i < 4; ++i) {
        Frames(1);
        seen.push_back(member->Object().Transform().LocalScale().x);
    }
    // The member's own Duration of 0.5 would bring it to 2 after two frames. It takes four,
    // because the group's one second counts.
    EXPECT_EQ(seen, (std::vector<float>{1.25f, 1.5f, 1.75f, 2}));
    // The member's own events stay silent while the group drives it.
    EXPECT_EQ(events, 0);
    EXPECT_TRUE(member->IsInGroup());
}

TEST_F(Values, ASteadyFrameOfRunningTweensAllocatesNothing) {
    if (!alloc::Counting()) GTEST_SKIP() << "allocations are counted only without the sanitiser";
    Build(R"(<Object name="All">
        <Object name="A" size="10 10"><Image/>
          <TweenAlpha From="0" To="1" PlayType="PingPong" AutoPlay="FirstFrame"/>
          <TweenSize From="1 1" To="5 5" PlayType="Loop" AutoPlay="FirstFrame"/></Object>
        <Object name="C"><TweenCurve Params="0 0 0; 5 5 0; 9 0 0" PlayType="Loop"
           AutoPlay="FirstFrame" UpdateType="LateFrame"/></Object>
        <Object name="G"><TweenGroup PlayType="PingPong" AutoPlay="FirstFrame"/>
          <Object name="M"><TweenRotation To="0 0 90"/><TweenPositionXYZ To="3 3 0"/></Object>
        </Object></Object>)");
    // Every tween has been through a restart, so the scene's hook lists have their size.
    Frames(300, 1 / 60.0);
    // Read only after 5 s of warming up, so that memory taken by the first passes is not counted.
    // The 4 s that follow include further restarts, which must not allocate either.
    const uint64_t before = alloc::Count();
    Frames(240, 1 / 60.0);
    EXPECT_EQ(alloc::Count() - before, 0u);
}
