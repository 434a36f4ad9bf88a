/*
 * Checks the link game's rules on small boards: which pairs of cells may be joined, which joinable
 * pair a board offers, and what a shuffle leaves alone. Fixed boards are drawn as text and turned
 * into a LinkHelper by Grid; random ones are filled cell by cell. checkLink's answers are held
 * against two independent judges: FewestSegments, a slow search that says how many lines the
 * shortest route needs, and IsClearJoinedPath, which walks the returned lines cell by cell. X runs
 * up to Row and Y up to Col, and the outermost cells form an empty ring that paths may use.
 */
#include "linkgame/LinkHelper.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <random>
#include <string_view>
#include <vector>

using namespace linkgame;

namespace {

// A grid drawn as text: one line per Y, one character per X, '.' for an empty cell.
using Drawing = std::array<std::string_view, 6>;
// Row is the width (X) and Col the height (Y), so the number of text lines becomes Col. A digit is
// the cell's value: '3' gives 3. The first line alone sets the width, so the others must be as
// long.
LinkHelper Grid(const Drawing& lines) {
    LinkHelper helper(1);
    const int col = static_cast<int>(lines.size());
    const int row = static_cast<int>(lines.front().size());
    helper.Resize(row, col);
    int y = 0;
    for (std::string_view line : lines) {
        for (int x = 0; x < row; ++x) helper.Cell(x, y) = line[x] == '.' ? 0 : line[x] - '0';
        ++y;
    }
    return helper;
}

// The fewest straight segments of a path between two cells of one value through empty cells, found
// by casting rays from everything reached with one segment fewer; 0 when three are not enough.
int FewestSegments(const LinkHelper& grid, Point a, Point b) {
    // Two empty cells count as having one value here (both 0) and are searched like any other
    // pair; a caller that wants snacks only must test the value itself.
    if (a == b || grid.Cell(a) != grid.Cell(b)) return 0;
    constexpr std::array<Point, 4> steps{{{1, 0}, {-1, 0}, {0, 1}, {0, -1}}};
    std::vector<Point> reached{a};
    std::vector<bool> seen(static_cast<size_t>(grid.Row * grid.Col), false);
    for (int segments = 1; segments <= 3; ++segments) {
        std::vector<Point> next;
        for (Point from : reached) {
            for (Point step : steps) {
                // The ray goes on over cells already seen, because cells beyond them may not have
                // been reached yet; a filled cell or the edge stops it.
                for (Point p{from.X + step.X, from.Y + step.Y};
                     p.X >= 0 && p.Y >= 0 && p.X < grid.Row && p.Y < grid.Col;
                     p = {p.X + step.X, p.Y + step.Y}) {
                    // The goal is tested before the stop at filled cells, as b normally holds a
                    // value itself and would otherwise never be reached.
                    if (p == b) return segments;
                    if (grid.Cell(p) != 0) break;
                    auto index = static_cast<size_t>(p.X * grid.Col + p.Y);
                    if (!seen[index]) next.push_back(p);
                    seen[index] = true;
                }
            }
        }
        // Cells first reached in this round start the next segments. Earlier ones have already
        // cast their rays, so the first round to touch b gives the smallest count.
        reached = std::move(next);
    }
    return 0;
}

// Every line is straight and inside the grid, starts where the one before ended and turns a
// corner there, and crosses only empty cells between the two ends.
::testing::AssertionResult IsClearJoinedPath(const LinkHelper& grid, const Path& path, Point a,
                                             Point b) {
    if (path.empty() || path.size() > 3) return ::testing::AssertionFailure() << "length";
    if (!(path.front().a == a) || !(path.back().b == b))
        return ::testing::AssertionFailure() << "ends";
    for (size_t i = 0; i < path.size(); ++i) {
        const Line& line = path[i];
        const bool alongX = line.a.Y == line.b.Y && line.a.X != line.b.X;
        const bool alongY = line.a.X == line.b.X && line.a.Y != line.b.Y;
        // A line of no length fails here as well, since neither coordinate differs. Past this
        // check exactly one coordinate of step is nonzero, so the walk below lands on line.b.
        if (!alongX && !alongY) return ::testing::AssertionFailure() << "not straight: " << i;
        if (line.direct != (alongX ? 1 : 0))
            return ::testing::AssertionFailure() << "direct: " << i;
        if (i > 0 && !(path[i - 1].b == line.a))
            return ::testing::AssertionFailure() << "gap: " << i;
        if (i > 0 && path[i - 1].direct == line.direct) {
            return ::testing::AssertionFailure() << "no corner: " << i;
        }
        // The sign of the difference on each axis: from (4,1) to (1,1) the step is (-1,0).
        const Point step{(line.b.X > line.a.X) - (line.b.X < line.a.X),
                         (line.b.Y > line.a.Y) - (line.b.Y < line.a.Y)};
        for (Point p = line.a; !(p == line.b);) {
            p = {p.X + step.X, p.Y + step.Y};
            if (p.X < 0 || p.Y < 0 || p.X >= grid.Row || p.Y >= grid.Col) {
                return ::testing::AssertionFailure() << "outside: " << p.ToString();
            }
            // Corners must be empty too; only b may hold a value. line.a is not tested, being
            // either the start of the path or the end of the line before, which was walked
            // already.
            if (!(p == b) && grid.Cell(p) != 0) {
                return ::testing::AssertionFailure() << "blocked at " << p.ToString();
            }
        }
    }
    return ::testing::AssertionSuccess();
}

// The cells inside the ring, X outer and Y inner: 16 of them on a 6 by 6 board.
std::vector<Point> Inner(const LinkHelper& grid) {
    std::vector<Point> points;
    for (int x = 1; x <= grid.Row - 2; ++x) {
        for (int y = 1; y <= grid.Col - 2; ++y) points.push_back({x, y});
    }
    return points;
}

}  // namespace

TEST(LinkRules, JoinsThroughFreeCellsWithAtMostTwoCorners) {
    struct Case {
        const char* what;
        Drawing grid;
        Point a, b;
        size_t lines;  // 0: no path
    };
    // In the ring case the path leaves (1,1) upward, runs along Y = 0 and comes down on (4,1):
    // three lines. In the blocked case the cells above and below (1,2) are filled, so the way out
    // is sideways, and going round to (4,2) would take five.
    const Case cases[] = {
        {"neighbours",
         {"......", ".11...", "......", "......", "......", "......"},
         {1, 1},
         {2, 1},
         1},
        {"one corner",
         {"......", ".1....", "..21..", "......", "......", "......"},
         {1, 1},
         {3, 2},
         2},
        {"detour over a free line",
         {"......", ".121..", "......", "......", "......", "......"},
         {1, 1},
         {3, 1},
         3},
        {"around through the ring",
         {"......", ".1231.", ".2222.", ".3333.", ".4444.", "......"},
         {1, 1},
         {4, 1},
         3},
        {"every detour blocked",
         {"......", ".2222.", ".1231.", ".3333.", ".4444.", "......"},
         {1, 2},
         {4, 2},
         0},
        {"different levels",
         {"......", ".12...", "......", "......", "......", "......"},
         {1, 1},
         {2, 1},
         0},
        {"a cell with itself",
         {"......", ".1....", "......", "......", "......", "......"},
         {1, 1},
         {1, 1},
         0},
    };
    for (const Case& c : cases) {
        LinkHelper grid = Grid(c.grid);
        auto path = grid.checkLink(c.a, c.b);
        ASSERT_EQ(path ? path->size() : 0, c.lines) << c.what;
        if (path) {
            EXPECT_TRUE(IsClearJoinedPath(grid, *path, c.a, c.b)) << c.what;
        }
    }
}

TEST(LinkRules, AgreesWithABruteForceSearchOnTenThousandBoards) {
    for (uint32_t seed = 1; seed <= 10'000; ++seed) {
        // The seed drives both the board and the helper, so a failure can be replayed from the
        // number in its message.
        std::mt19937 draw(seed);
        LinkHelper grid(seed);
        grid.Resize(6, 6);
        // Few levels and a varying share of holes, so that many pairs are equal and paths vary.
        const int levels = 1 + static_cast<int>(draw() % 4);
        // Out of eight: 0 leaves no holes, 7 empties about seven cells in eight.
        const unsigned holes = draw() % 8;
        for (Point p : Inner(grid))
            grid.Cell(p) = draw() % 8 < holes ? 0 : 1 + static_cast<int>(draw() % levels);

        bool anyPair = false;
        for (Point a : Inner(grid)) {
            for (Point b : Inner(grid)) {
                const int fewest = FewestSegments(grid, a, b);
                // Pairs of empty cells are compared with checkLink too, but must not count here,
                // as CheckIsAnyLink is expected to ignore them.
                anyPair = anyPair || (fewest > 0 && grid.Cell(a) != 0);
                auto path = grid.checkLink(a, b);
                ASSERT_EQ(path.has_value(), fewest > 0)
                    << "seed " << seed << " " << a.ToString() << b.ToString();
                if (!path) continue;
                // Straight first, then one corner, then two: the path never turns more than needed.
                EXPECT_EQ(path->size(), static_cast<size_t>(fewest)) << "seed " << seed;
                ASSERT_TRUE(IsClearJoinedPath(grid, *path, a, b)) << "seed " << seed;
            }
        }
        auto any = grid.CheckIsAnyLink();
        ASSERT_EQ(any.has_value(), anyPair) << "seed " << seed;
        if (any) {
            // Which pair is offered is left open, so the ends are read from the path itself.
            const Point a = any->front().a;
            const Point b = any->back().b;
            EXPECT_EQ(grid.Cell(a), grid.Cell(b));
            EXPECT_TRUE(IsClearJoinedPath(grid, *any, a, b)) << "seed " << seed;
        }
    }
}

TEST(LinkRules, AnyLinkTriesLevelsInOrderOfFirstAppearance) {
    // Scan order is X outer, Y inner: the 2s at X = 1 come before the 1s.
    LinkHelper grid = Grid({"......", ".21...", ".2....", "..1...", "......", "......"});
    // Both pairs can be joined, the 2s as neighbours and the 1s through (2,2), so the order of the
    // search decides; going by value would give 1.
    auto any = grid.CheckIsAnyLink();
    ASSERT_TRUE(any);
    EXPECT_EQ(grid.Cell(any->front().a), 2);
    EXPECT_FALSE(
        Grid({"......", ".1234.", ".5678.", "......", "......", "......"}).CheckIsAnyLink());
    // With a list, only the named cells are considered. The board has links, yet (1,1) and (2,1)
    // hold 2 and 1 and give none, while (2,1) and (2,3) both hold 1.
    EXPECT_FALSE(grid.CheckIsAnyLink({{1, 1}, {2, 1}}));
    EXPECT_TRUE(grid.CheckIsAnyLink({{2, 1}, {2, 3}}));
}

TEST(LinkRules, ShuffleKeepsTheSnacksAndTheEmptyRing) {
    LinkHelper grid = Grid({"......", ".1123.", ".4.5..", ".6.7..", ".8....", "......"});
    auto levels = grid.GetAllPoint();
    // Both lists are sorted, so the comparison does not depend on the order in which GetAllPoint
    // returns them.
    std::sort(levels.begin(), levels.end());
    for (int round = 0; round < 50; ++round) {
        // Each round shuffles the outcome of the one before, so a loss would stay visible in later
        // rounds.
        grid.RandomPos();
        auto shuffled = grid.GetAllPoint();
        std::sort(shuffled.begin(), shuffled.end());
        ASSERT_EQ(shuffled, levels);
        EXPECT_EQ(grid.GetLeftCount(), 9);
        for (int i = 0; i < 6; ++i) {
            // Snack values are positive, so a sum of 0 means four empty cells.
            ASSERT_EQ(grid.Cell(i, 0) + grid.Cell(i, 5) + grid.Cell(0, i) + grid.Cell(5, i), 0);
        }
    }
}

TEST(LinkRules, PointsAndLines) {
    EXPECT_TRUE(Point::Null.IsNull());
    // A negative coordinate fails IsChecked but does not make a point null: the two questions have
    // separate answers.
    EXPECT_FALSE((Point{-1, 3}).IsNull());
    EXPECT_FALSE(LinkHelper::IsChecked({-1, 3}));
    EXPECT_TRUE(LinkHelper::IsChecked({0, 0}));
    EXPECT_EQ((Point{2, 3}).ToString(), "(2,3)");
    EXPECT_EQ(Line({1, 1}, {4, 1}).direct, 1);
    EXPECT_EQ(Line({1, 1}, {1, 4}).direct, 0);
}
