/*
 * Checks curves from three sides: the value at a time inside or outside the keys, the text form in
 * both directions, and a curve given as an attribute in a scene file. Most curves here are built
 * by Curve::Parse, so the evaluation tests rely on the parser too.
 */
#include "engine/Runtime.h"
#include "engine/core/Log.h"
#include "engine/tween/Curve.h"
#include "engine/types/Fields.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <utility>
#include <vector>

using namespace engine;

TEST(Curve, EvaluatesHermiteSegmentsThroughItsKeys) {
    const Curve identity = Curve::Identity();
    for (float t : {0.0f, 0.1f, 0.25f, 0.5f, 0.9f, 1.0f})
        EXPECT_NEAR(identity.Evaluate(t), t, 1e-6f);

    // The numbers of a key are time, value, incoming and outgoing tangent. With both slopes 0 the
    // segment is 3t² - 2t³, so 0.25 gives 0.1875 - 0.03125 = 0.15625.
    const Curve flat = *Curve::Parse("0 0 0 0; 1 1 0 0");  // smoothstep
    const std::pair<float, float> cases[] = {{0, 0}, {0.25f, 0.15625f}, {0.5f, 0.5f}, {1, 1}};
    for (auto [t, want] : cases) EXPECT_FLOAT_EQ(flat.Evaluate(t), want) << t;

    // Without keys the result is 0; with a single key it is that key's value, even far before its
    // time.
    EXPECT_EQ(Curve().Evaluate(0.3f), 0.0f);
    EXPECT_EQ(Curve({{2, 7, 0, 0}}).Evaluate(-5), 7.0f);
    constexpr float inf = std::numeric_limits<float>::infinity();
    const Curve step({{0, 1, 0, inf}, {1, 5, inf, 0}});
    EXPECT_EQ(step.Evaluate(0.99f), 1.0f) << "an infinite tangent holds the value";
    EXPECT_EQ(step.Evaluate(1.0f), 5.0f);
}

TEST(Curve, WrapsTimeOutsideItsKeys) {
    // Straight lines up from (0, 0) to (1, 2).
    struct Case {
        // Keys without tangents are joined by straight lines, so the value is twice the wrapped
        // time. Loop takes 1.25 to 0.25 and -0.25 to 0.75; pingpong takes 1.25 back to 0.75. A
        // mode given for one side leaves the other clamped: with post=loop, -3 stays on the first
        // key.
        const char* text;
        float time;
        float want;
    } cases[] = {
        {"0 0; 1 2", 0.5f, 1.0f},
        {"0 0; 1 2", 3.0f, 2.0f},
        {"0 0; 1 2", -1.0f, 0.0f},
        {"0 0; 1 2; loop", 1.25f, 0.5f},
        {"0 0; 1 2; loop", -0.25f, 1.5f},
        {"0 0; 1 2; pingpong", 1.25f, 1.5f},
        {"0 0; 1 2; pingpong", 2.5f, 1.0f},
        {"0 0; 1 2; post=loop", -3.0f, 0.0f},
        {"0 0; 1 2; pre=pingpong", -0.5f, 1.0f},
    };
    for (const Case& c : cases) {
        auto curve = Curve::Parse(c.text);
        ASSERT_TRUE(curve) << c.text;
        EXPECT_NEAR(curve->Evaluate(c.time), c.want, 1e-5f) << c.text << " at " << c.time;
    }
}

TEST(Curve, TextRoundTripsAndRejectsNonsense) {
    const Curve curve({{0, 1, 0.5f, -2}, {0.5f, 3, 1, 1}}, WrapMode::Loop, WrapMode::PingPong);
    EXPECT_EQ(Curve::Parse(curve.ToText()), curve);
    EXPECT_TRUE(Curve::Parse("")->Empty());
    // In turn: three numbers in a key, times that run backwards, an unknown mode, an empty key, an
    // unknown side, and words for numbers.
    for (const char* bad : {"0 0 0", "1 0; 0 1", "0 0; spin", "0 0;; 1 1", "side=loop", "a b"}) {
        EXPECT_FALSE(Curve::Parse(bad)) << bad;
    }
}

namespace {

class Shaped : public Component {
public:
    Curve curve;
    // Ties the attribute name in the scene text to the member that receives the parsed curve.
    static void Describe(Type<Shaped>& type) { type.Field("curve", &Shaped::curve); }
};

}  // namespace

TEST(Curve, IsAuthoredInSceneFiles) {
    Runtime run(Runtime::Options{});
    run.Types().Add<Shaped>("Shaped");
    std::vector<std::string> errors;
    // The listener holds a reference to the local errors list, so it is removed before the first
    // ASSERT, which could leave the test early.
    const int listener = Log::AddListener([&](const LogEntry& e) {
        if (e.level == LogLevel::Error) errors.push_back(e.message);
    });
    Log::SetQuiet(true);
    SceneObject* good = run.Loader().InstantiateText(
        R"(<Object name="Good"><Shaped curve="0 0; 1 2; loop"/></Object>)", "good.xml");
    run.Loader().InstantiateText(R"(<Object name="Bad"><Shaped curve="0 0 0"/></Object>)",
                                 "bad.xml");
    Log::SetQuiet(false);
    Log::RemoveListener(listener);
    ASSERT_TRUE(good);
    // Time 1.5 loops to 0.5, halfway up to 2.
    EXPECT_FLOAT_EQ(good->GetComponent<Shaped>()->curve.Evaluate(1.5f), 1.0f);
    // One error in all: the good file adds none, and the bad one names its file and its attribute.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("bad.xml"), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find("curve"), std::string::npos) << errors[0];
}
