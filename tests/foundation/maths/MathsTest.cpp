/*
 * Checks the maths helpers against small cases that can be worked out by hand, from matrices and
 * segments to curves, engine components and path search. Floating results are mostly compared
 * within a tolerance; exact comparison is kept for values that must come out unchanged. For the
 * search, Grid turns rows of text into Cells and AStar::Search works on them through IAStartItem,
 * storing costs and parents in the cells themselves. A Grid must therefore outlive the path found
 * in it, which is a list of pointers to its cells.
 */
#include "foundation/maths/AStar.h"
#include "foundation/maths/GeometryExtension.h"
#include "foundation/maths/MathfMatrix.h"
#include "foundation/maths/MathfUtil.h"

#include "engine/Runtime.h"
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

using namespace foundation;

namespace {

void ExpectNear(glm::vec3 actual, glm::vec3 expected) {
    // Sines and cosines of right angles aren't exact in float, so each component may be off by
    // 1e-5.
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(actual[i], expected[i], 1e-5f) << i;
}

TEST(MathfMatrix, ComposesTranslationRotationAndScale) {
    ExpectNear(MathfMatrix::RotateZ(90) * glm::vec3(1, 0, 0), {0, 1, 0});
    // The sine of this angle is tiny but not zero, so exact equality with the identity holds only
    // if such an angle is treated as no rotation.
    EXPECT_EQ(MathfMatrix::RotateZ(0.0000001f).m, MathfMatrix().m);
    // The right-hand matrix acts first: (1,1,1) scales to (2,2,2) and then moves to (3,4,5). The
    // other order would give (4,6,8).
    ExpectNear((MathfMatrix::Translate(1, 2, 3) * MathfMatrix::Scale(2)) * glm::vec3(1, 1, 1),
               {3, 4, 5});
    ExpectNear(MathfMatrix::RotateX(90) * glm::vec3(0, 1, 0), {0, 0, 1});
    ExpectNear(MathfMatrix::RotateY(90) * glm::vec3(0, 0, 1), {1, 0, 0});
}

TEST(MathfUtil, RotationTurnsClockwiseAboutTheCentre) {
    // Turns the opposite way to MathfMatrix::RotateZ, which takes the same direction to (0,1).
    const glm::vec2 turned = MathfUtil::Rotate({1, 0}, {0, 0}, 90);
    EXPECT_NEAR(turned.x, 0, 1e-5f);
    EXPECT_NEAR(turned.y, -1, 1e-5f);
    // The offset from the centre, (1,0), turns to (0,-1), and adding the centre back gives (5,4).
    const glm::vec2 around = MathfUtil::Rotate({6, 5}, {5, 5}, 90);
    EXPECT_NEAR(around.x, 5, 1e-5f);
    EXPECT_NEAR(around.y, 4, 1e-5f);
    EXPECT_EQ(MathfUtil::Rotate({2, 2}, {2, 2}, 30), glm::vec2(2, 2));
}

TEST(MathfUtil, SegmentsCrossInsideOutsideOrNotAtAll) {
    // Quiet mode belongs to the Log class and outlasts this test, so it is switched back at the
    // end. The checks between use EXPECT, which goes on after a failure, so the switch is still
    // reached.
    engine::Log::SetQuiet(true);
    glm::vec2 at{};
    EXPECT_EQ(MathfUtil::GetIntersection({0, 0}, {2, 2}, {0, 2}, {2, 0}, at), 1);
    EXPECT_NEAR(at.x, 1, 1e-5f);
    EXPECT_NEAR(at.y, 1, 1e-5f);
    // The lines meet at (1,1), but the second segment starts at (2,0) and runs away from there,
    // hence -1. Parallel segments and segments without length give 0.
    EXPECT_EQ(MathfUtil::GetIntersection({0, 0}, {1, 1}, {2, 0}, {3, -1}, at), -1);
    EXPECT_NEAR(at.x, 1, 1e-5f);
    EXPECT_EQ(MathfUtil::GetIntersection({0, 0}, {1, 1}, {0, 1}, {1, 2}, at), 0);
    EXPECT_EQ(MathfUtil::GetIntersection({0, 0}, {0, 0}, {0, 0}, {0, 0}, at), 0);
    engine::Log::SetQuiet(false);
}

TEST(MathfUtil, DistancesAndEasings) {
    EXPECT_FLOAT_EQ(MathfUtil::DistancePoint2Line(glm::vec2(1, 1), {0, 0}, {2, 0}), 1);
    // The point is on the line through the segment but one unit before its start, so the 2D
    // overload measures to the segment.
    EXPECT_FLOAT_EQ(MathfUtil::DistancePoint2Line(glm::vec2(-1, 0), {0, 0}, {2, 0}), 1);
    // The 3D overload measures to the endless line instead: the nearest point is (5,0,0), well
    // past the second point.
    EXPECT_FLOAT_EQ(MathfUtil::DistancePoint2Line(glm::vec3(5, 3, 0), {0, 0, 0}, {1, 0, 0}), 3);
    // The short way from 350 to 10 is +20 degrees, so halfway is 360, and the result isn't wrapped
    // to 0. In the other direction it is -20, so halfway from 10 is 0.
    EXPECT_FLOAT_EQ(MathfUtil::Clerp(350, 10, 0.5f), 360);
    EXPECT_FLOAT_EQ(MathfUtil::Clerp(10, 350, 0.5f), 0);
    // The curve t*t*(3-2t) is zero at t = 1.5, so the result of 0 shows that t isn't clamped;
    // clamping would give 10.
    EXPECT_FLOAT_EQ(MathfUtil::Hermite(0, 10, 1.5f), 0);
    EXPECT_FLOAT_EQ(MathfUtil::Berp(0, 10, 1), 10);
    EXPECT_FLOAT_EQ(MathfUtil::SmoothStep(5.0f, 0, 10), 0.5f);
    // The x angle is 20 degrees from its target across 360. A step of 15 gives 365, unwrapped,
    // while a step of 30 covers the distance and lands on the target's own number, 10, not 370.
    EXPECT_FLOAT_EQ(MathfUtil::MoveTowardsAngle(glm::vec2(350, 0), {10, 90}, 15).x, 365);
    EXPECT_FLOAT_EQ(MathfUtil::MoveTowardsAngle(glm::vec2(350, 0), {10, 90}, 30).x, 10);
    // The projection of the point falls at x = 5, beyond the end. The strict form stops at the end
    // of the segment, the other follows the line.
    ExpectNear(MathfUtil::NearestPointStrict({0, 0, 0}, {2, 0, 0}, {5, 1, 0}), {2, 0, 0});
    ExpectNear(MathfUtil::NearestPoint({0, 0, 0}, {2, 0, 0}, {5, 1, 0}), {5, 0, 0});
}

TEST(MathfUtil, TrianglesHoldTheirInsideAndEdges) {
    const glm::vec2 a{0, 0}, b{4, 0}, c{0, 4};
    // The sloping edge is x + y = 4, so (2,2) lies on it and counts as inside, as does the corner
    // (0,0), while (3,3) is beyond it.
    const std::pair<glm::vec2, bool> cases[] = {
        {{1, 1}, true}, {{2, 2}, true}, {{3, 3}, false}, {{-1, 1}, false}, {{0, 0}, true}};
    for (auto [p, inside] : cases) {
        EXPECT_EQ(Vector2Extension::IsInTriangle(p, a, b, c), inside) << p.x << "," << p.y;
        EXPECT_EQ(Vector2Extension::IsInTriangle(p, a, c, b), inside) << "either winding";
    }
    EXPECT_TRUE(MathfUtil::IsInIntercept({1, 3}, {0, 0}, {4, 0}, {0, 4}));
    EXPECT_FALSE(MathfUtil::IsInIntercept({1, 5}, {0, 0}, {4, 0}, {0, 4}));
}

TEST(QuaternionExtension, PowersAndExponent) {
    // The constructor takes w first, so this is the zero quaternion, whose exponent is the
    // identity. A vector part of length zero must not lead to a division by zero.
    const glm::quat e = QuaternionExtension::Exp(glm::quat(0, 0, 0, 0));
    EXPECT_EQ(e, glm::quat(1, 0, 0, 0));
    const glm::quat q(0.5f, 0.5f, 0.5f, 0.5f);
    const glm::quat same = QuaternionExtension::Pow(q, 1);
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(same[i], q[i], 1e-5f);
    const glm::quat turn = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 0, 1));
    // A power scales the angle and keeps the axis, so the square root of a 90 degree turn is a 45
    // degree turn.
    const glm::quat half = QuaternionExtension::Pow(turn, 0.5f);
    const glm::quat expected = glm::angleAxis(glm::radians(45.0f), glm::vec3(0, 0, 1));
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(half[i], expected[i], 1e-5f);
}

TEST(CurveExtensions, ExtremesOfKeysAndParticleValues) {
    engine::Curve curve({{0, 1}, {1, 5}, {2, 3}});
    EXPECT_EQ(AnimationCurveExtension::GetMaxValue(curve), 5);
    EXPECT_EQ(AnimationCurveExtension::GetMinValue(curve), 1);
    // A curve without keys gives the lowest float, not zero, so callers must expect that number.
    EXPECT_EQ(AnimationCurveExtension::GetMaxValue(engine::Curve()),
              std::numeric_limits<float>::lowest());
    EXPECT_EQ(MinMaxCurveExtension::GetMaxValue(engine::MinMax(2, 7)), 7);
    EXPECT_EQ(MinMaxCurveExtension::GetMinValue(engine::MinMax(2, 7)), 2);
}

TEST(ComponentExtensions, AgentsButtonsAndClipEvents) {
    engine::NavigationAgent agent;
    // Arrival has some slack beyond the stopping distance: 0.4 over still counts, 0.6 over
    // doesn't.
    agent.stoppingDistance = 1;
    agent.remainingDistance = 1.4f;
    EXPECT_TRUE(NavmeshAgentExtension::IsArrive(agent));
    agent.remainingDistance = 1.6f;
    EXPECT_FALSE(NavmeshAgentExtension::IsArrive(agent));

    engine::Runtime run{engine::Runtime::Options{}};
    auto& object = run.World().CreateObject("Button");
    auto* button = object.AddComponent<engine::Selectable>();
    // A copy taken before the change, so the pressed colour can be compared with its old value.
    const engine::ColorBlock before = button->Colors();
    ButtonExtension::SetNormalColor(*button, engine::Color::Black());
    EXPECT_EQ(button->Colors().normal, engine::Color::Black());
    EXPECT_EQ(button->Colors().pressed, before.pressed);

    auto* animation = object.AddComponent<engine::Animation>();
    auto clip = std::make_shared<engine::AnimationClip>();
    clip->name = "Open";
    clip->length = 1;
    animation->AddClip(clip);
    EXPECT_EQ(AnimationExtension::GetPlayingClip(*animation), nullptr);
    ASSERT_TRUE(AnimationExtension::AddEvent(*animation, "Open", "OnOpened", 0.5f));
    AnimationExtension::AddEvent(*animation, "Open", "OnOpened", 0.2f);
    // One call removes one of the two events with this name: the one at 0.2 goes and the one at
    // 0.5 stays.
    AnimationExtension::RemoveEvent(*animation, "Open", "OnOpened");
    ASSERT_EQ(animation->Clip("Open")->events.size(), 1u);
    EXPECT_EQ(animation->Clip("Open")->events[0].time, 0.5f);
    EXPECT_TRUE(clip->events.empty());  // the shared clip stays as authored
    EXPECT_FALSE(AnimationExtension::AddEvent(*animation, "Closed", "OnOpened", 0));
    animation->Play("Open");
    EXPECT_EQ(AnimationExtension::GetPlayingClip(*animation)->name, "Open");
}

// A node of a grid for the path search: four neighbours, unit steps, Manhattan estimate.
struct Cell : IAStartItem {
    int x, y;
    AStarItemType type = AStarItemType::Normal;
    // Points at the Grid's row-major list, not owned. It must be set together with width before
    // GetNeighbors runs, since that divides by the width.
    std::vector<Cell*>* grid = nullptr;
    int width = 0;
    int f = 0, g = 0, h = 0, passCount = 0, passLimit = 1;
    IAStartItem* parent = nullptr;

    Cell(int x, int y) : x(x), y(y) {}
    int F() const override { return f; }
    void SetF(int v) override { f = v; }
    int G() const override { return g; }
    void SetG(int v) override { g = v; }
    int H() const override { return h; }
    void SetH(int v) override { h = v; }
    int PassCount() const override { return passCount; }
    void SetPassCount(int v) override { passCount = v; }
    int PassLimit() const override { return passLimit; }
    void SetPassLimit(int v) override { passLimit = v; }
    // Ignores its argument and reads the stored parent, so the parent has to be set first. A cell
    // without one costs 0, as the start does.
    int CalcG(IAStartItem*) override { return parent ? parent->G() + 1 : 0; }
    int CalcH(IAStartItem* end) override {
        auto* e = static_cast<Cell*>(end);
        // With four neighbours and unit steps this can't exceed the true distance, which A* needs
        // to find shortest paths.
        return std::abs(e->x - x) + std::abs(e->y - y);
    }
    // Uses the stored numbers, so G and H must be set before this is called.
    int CalcF() override { return g + h; }
    AStarItemType GetAStarItemType() const override { return type; }
    IAStartItem* Parent() const override { return parent; }
    void SetParent(IAStartItem* p) override { parent = p; }
    std::vector<IAStartItem*> GetNeighbors(IAStartItem*) override {
        std::vector<IAStartItem*> around;
        const int height = static_cast<int>(grid->size()) / width;
        for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
            const int nx = x + dx, ny = y + dy;
            // Drops places outside the grid, so an edge never wraps into the next row. Obstacles
            // are handed over like any other cell.
            if (nx >= 0 && ny >= 0 && nx < width && ny < height) {
                around.push_back((*grid)[ny * width + nx]);
            }
        }
        return around;
    }
};

// Rows top to bottom: S start, E end, # obstacle.
struct Grid {
    std::vector<std::unique_ptr<Cell>> cells;
    std::vector<Cell*> raw;
    std::vector<IAStartItem*> map;
    explicit Grid(std::vector<std::string> rows) {
        // The first row sets the width, so the other rows must be at least as long.
        const int width = static_cast<int>(rows[0].size());
        for (int y = 0; y < static_cast<int>(rows.size()); ++y) {
            for (int x = 0; x < width; ++x) {
                auto cell = std::make_unique<Cell>(x, y);
                const char c = rows[y][x];
                cell->type = c == 'S'   ? AStarItemType::Start
                             : c == 'E' ? AStarItemType::End
                             : c == '#' ? AStarItemType::Obstacle
                                        : AStarItemType::Normal;
                // Takes the address of this Grid's own member, so a Grid must stay where it was
                // built; after a move the cells would still point at the old list.
                cell->grid = &raw;
                cell->width = width;
                // Both lists take the raw pointer before the move below, which leaves cell empty.
                raw.push_back(cell.get());
                map.push_back(cell.get());
                cells.push_back(std::move(cell));
            }
        }
    }
};

TEST(AStar, FindsPathsAroundObstacles) {
    // Lengths count cells, both ends included. In the second case the path goes down, right twice
    // and up: 4 steps, 5 cells. In the third it must pass under the wall through the bottom row: 6
    // steps, 7 cells. In the last the end is walled in and the path is empty.
    const std::pair<std::vector<std::string>, size_t> cases[] = {
        {{"SE"}, 2},
        {{"S#E", "..."}, 5},
        {{"S.#.", "..#E", "...."}, 7},
        {{"S.#E", "..##"}, 0},
    };
    for (const auto& [rows, length] : cases) {
        Grid grid(rows);
        auto path = AStar::Search(grid.map);
        EXPECT_EQ(path.size(), length) << rows[0];
        if (!path.empty()) {
            EXPECT_EQ(path.front()->GetAStarItemType(), AStarItemType::Start);
            EXPECT_EQ(path.back()->GetAStarItemType(), AStarItemType::End);
        }
    }
}

TEST(AStar, StartAsEndAndRepeatedPassesStillEnd) {
    Grid grid({"S.."});
    // A start that is also the end gives an empty path, not a path of one cell, so callers can't
    // tell it from an unreachable end.
    EXPECT_TRUE(AStar::Search(grid.map, grid.raw[0], grid.raw[0]).empty());

    // Nodes that may be expanded again can be re-parented into a circle; the walk still ends.
    Grid loops({"S...", "....", "...E"});
    for (Cell* cell : loops.raw) cell->passLimit = 3;
    auto path = AStar::Search(loops.map);
    // Stops the test here if there is no path, since front and back of an empty vector are
    // undefined.
    ASSERT_FALSE(path.empty());
    EXPECT_EQ(path.front(), loops.raw[0]);
    EXPECT_EQ(path.back(), loops.raw.back());
}

}  // namespace
