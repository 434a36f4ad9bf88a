/*
 * Checks the geometry of lines and trails, first by building it straight into a draw list and then
 * through components in a running scene. The expected numbers follow from width, corner and cap
 * counts, frame length and distance moved. The last test counts heap allocations to hold steady
 * drawing to none.
 */
#include "FxFixture.h"

#include "engine/fx/LineGeometry.h"
#include "engine/fx/LineRenderer.h"
#include "engine/fx/TrailRenderer.h"

#include <cmath>

using namespace engine;
using fxtest::FxRun;

namespace {

DrawList Lines(std::vector<glm::vec2> points, LineStyle style) {
    DrawList list;
    // Opens a command for the line's vertices and indices to go into.
    list.BeginCommand({}, nullptr, Material::Normal);
    AddLine(list, points, style);
    return list;
}

}  // namespace

TEST(LineGeometry, VertexCountsFollowPointsCornersAndCaps) {
    struct Case {
        const char* what;
        std::vector<glm::vec2> points;
        int corners;
        int caps;
        size_t vertices;
        size_t indices;
    };
    // A plain line has two vertices a point and six indices a segment. A mitred joint shares its
    // pair, while a rounded one gives each segment its own four vertices and adds a fan: 2 corner
    // vertices make 5 vertices and 3 triangles. A cap is such a fan too, with 6 vertices and 4
    // triangles for 3. Points that span no distance draw nothing.
    const Case cases[] = {
        {"one segment", {{0, 0}, {100, 0}}, 0, 0, 4, 6},
        {"mitred joint", {{0, 0}, {100, 0}, {100, 100}}, 0, 0, 6, 12},
        {"rounded joint", {{0, 0}, {100, 0}, {100, 100}}, 2, 0, 8 + 5, 12 + 9},
        {"rounded caps", {{0, 0}, {100, 0}}, 0, 3, 4 + 2 * 6, 6 + 2 * 12},
        {"a single point", {{5, 5}}, 0, 0, 0, 0},
        {"all in one place", {{5, 5}, {5, 5}}, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        const DrawList list = Lines(c.points, {10, 10, nullptr, c.corners, c.caps});
        EXPECT_EQ(list.Vertices().size(), c.vertices) << c.what;
        EXPECT_EQ(list.Indices().size(), c.indices) << c.what;
    }
}

TEST(LineGeometry, WidthAndColourRunFromStartToEndAndJointsAreMitred) {
    const Gradient fade{{0.0f, Color::White()}, {1.0f, Color::Clear()}};
    const DrawList straight = Lines({{0, 0}, {50, 0}, {100, 0}}, {10, 20, &fade});
    const auto& v = straight.Vertices();
    ASSERT_EQ(v.size(), 6u);
    // Two vertices for each point: the width runs from 10 to 20, so the middle point is 15 wide
    // and lies 7.5 to either side.
    const float halfWidths[] = {5, 5, 7.5f, 7.5f, 10, 10};
    for (size_t i = 0; i < v.size(); ++i)
        EXPECT_NEAR(std::fabs(v[i].position.y), halfWidths[i], 1e-4f) << i;
    EXPECT_EQ(v[0].color, 0xffffffffu);
    // The top byte of the packed colour is its alpha.
    EXPECT_EQ(v[5].color >> 24, 0u) << "transparent at the end";

    const DrawList corner = Lines({{0, 0}, {100, 0}, {100, 100}}, {10, 10});
    // Vertices 2 and 3 belong to the middle point. At a right angle the mitre reaches sqrt(2)
    // times the half width, about 7.07 for a width of 10.
    const glm::vec2 outer = corner.Vertices()[3].position;
    EXPECT_NEAR(glm::distance(outer, glm::vec2(100, 0)), 5 * std::sqrt(2.0f), 1e-3f);
}

TEST_F(FxRun, LinesDrawTheirPositionsInWorldOrLocalSpace) {
    auto& line = Make<LineRenderer>([](LineRenderer& l) {
        l.SetPositions({{0, 0, 0}, {100, 0, 0}});
        l.SetWorldSpace(false);
    });
    line.Transform().SetLocalPosition({0, 300, 0});
    const DrawList& drawn = Drawn();
    ASSERT_EQ(drawn.Commands().size(), 1u);
    // The object's 300 plus half the line's width of 10. In world space the object's position no
    // longer counts, which leaves 5.
    EXPECT_NEAR(drawn.Vertices()[0].position.y, 305, 1e-3f);
    line.SetWorldSpace(true);
    EXPECT_NEAR(Drawn().Vertices()[0].position.y, 5, 1e-3f);
    // A single point has no segment to draw.
    line.SetPositionCount(1);
    EXPECT_TRUE(Drawn().Commands().empty());
}

TEST_F(FxRun, TrailsKeepPointsForTheirTimeAndOnlyAfterMovingFarEnough) {
    auto& trail = Make<TrailRenderer>([](TrailRenderer& t) {
        t.SetTime(0.5f);
        t.SetMinVertexDistance(5.0f);
    });
    auto move = [&](int frames, float step) {
        for (int i = 0; i < frames; ++i) {
            trail.Transform().SetLocalPosition(trail.Transform().LocalPosition() +
                                               glm::vec3(step, 0, 0));
            run->Frame(0.1);
        }
    };
    move(3, 10.0f);
    EXPECT_EQ(trail.PointCount(), 3u);
    move(10, 10.0f);
    // At 0.1 s a frame, a time of 0.5 s keeps about five points; the range leaves room for the one
    // just at the limit.
    EXPECT_LE(trail.PointCount(), 6u) << "points older than the trail's time are gone";
    EXPECT_GE(trail.PointCount(), 5u);
    trail.Clear();
    trail.SetTime(5.0f);
    move(10, 1.0f);  // 10 px in all
    EXPECT_EQ(trail.PointCount(), 2u) << "a point each 5 px";
    trail.SetEmitting(false);
    // Sixty frames of 0.1 s are 6 s, longer than the trail's 5 s, so the old points must be gone.
    move(60, 10.0f);
    EXPECT_EQ(trail.PointCount(), 0u) << "no new points, old ones faded";
    EXPECT_TRUE(Drawn().Commands().empty());
}

TEST_F(FxRun, SteadyLinesAndTrailsAllocateNothing) {
    auto& line = Make<LineRenderer>([](LineRenderer& l) {
        l.SetPositions({{0, 0, 0}, {100, 0, 0}, {100, 100, 0}});
        l.SetCornerVertices(3);
        l.SetCapVertices(3);
    });
    auto& trail = Make<TrailRenderer>([](TrailRenderer& t) { t.SetTime(0.3f); });
    // The position x lives in the lambda and carries on from call to call, which is why it is
    // mutable.
    auto frame = [&, x = 0.0f]() mutable {
        x += 7.0f;
        trail.Transform().SetLocalPosition({std::fmod(x, 500.0f), 0, 0});
        run->Frame(1.0 / 60.0);
        list.Clear();
        line.Draw(list, 0);
        trail.Draw(list, 1);
    };
    // Warms up so that the buffers reach their full size before counting. In 120 frames x gets to
    // 840, so the jump back at 500 falls in here as well, and the 2 s are far longer than the
    // trail's 0.3 s.
    for (int i = 0; i < 120; ++i) frame();
    const size_t before = fxtest::Allocations();
    for (int i = 0; i < 120; ++i) frame();
    EXPECT_EQ(fxtest::Allocations() - before, 0u);
}
