/*
 * Searches for a path from the simplest shape to the hardest: a straight line, one corner, then
 * two corners around a middle segment supplied by scan. Everything reads one flat array through
 * Cell, so points passed in must lie on the grid. Snacks are looked for in the inner cells only,
 * while paths may also use the outer ring.
 */
#include "linkgame/LinkHelper.h"

#include "engine/Runtime.h"

#include <fmt/format.h>
#include <algorithm>
#include <chrono>
#include <utility>

namespace linkgame {

const Point Point::Null{-1, -1};

std::string Point::ToString() const { return fmt::format("({},{})", X, Y); }

namespace {

// A board drawn from the run's own generator, so that a run with a seed repeats; without a
// run, the low 32 bits of the clock in ticks of 100 ns.
uint32_t ClockSeed() {
    if (engine::Runtime::Exists())
        return static_cast<uint32_t>(engine::Runtime::Current().Rng().Next());
    auto ticks =
        std::chrono::duration_cast<std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>>(
            std::chrono::system_clock::now().time_since_epoch());
    return static_cast<uint32_t>(ticks.count());
}

}  // namespace

LinkHelper::LinkHelper() : random(ClockSeed()) {}

void LinkHelper::Resize(int row, int col) {
    Row = row;
    Col = col;
    // Every cell is reset even when the size stays the same; 10 by 8 gives 80 zeros.
    board_.assign(static_cast<size_t>(row) * col, 0);
}

// Expects both points to share X, as only a.X is read. Y values 2 and 5 test cells 3 and 4;
// neighbours have nothing between them and pass, but a point paired with itself fails.
bool LinkHelper::CheckVertical(Point a, Point b) const {
    if (a == b) return false;
    for (int y = std::min(a.Y, b.Y) + 1; y < std::max(a.Y, b.Y); ++y) {
        if (Cell(a.X, y) != 0) return false;
    }
    return true;
}

bool LinkHelper::CheckHorizonal(Point a, Point b) const {
    if (a == b) return false;
    for (int x = std::min(a.X, b.X) + 1; x < std::max(a.X, b.X); ++x) {
        if (Cell(x, a.Y) != 0) return false;
    }
    return true;
}

std::optional<Path> LinkHelper::checkLink(Point a, Point b) const {
    if (a == b) return std::nullopt;
    // Levels are only compared, so two empty cells pass as equal; CheckIsAnyLink leaves level 0
    // out before calling.
    if (Cell(a) != Cell(b)) return std::nullopt;
    // A blocked straight line is not the end: the cells can still join by a detour with two
    // corners.
    if (a.X == b.X && CheckVertical(a, b)) return Path{Line(a, b)};
    if (a.Y == b.Y && CheckHorizonal(a, b)) return Path{Line(a, b)};
    if (auto path = oneCorner(a, b)) return path;
    return twoCorner(a, b);
}

std::optional<Path> LinkHelper::oneCorner(Point a, Point b) const {
    // The corners tried are the other two of the rectangle: for (2,3) and (5,7) they are (5,3) and
    // then (2,7). The corner needs its own empty test because the clearance checks skip end
    // points.
    Point c{b.X, a.Y};
    if (IsEmpty(c) && CheckVertical(b, c) && CheckHorizonal(a, c))
        return Path{Line(a, c), Line(c, b)};
    c = Point{a.X, b.Y};
    if (!IsEmpty(c)) return std::nullopt;
    if (CheckVertical(a, c) && CheckHorizonal(b, c)) return Path{Line(a, c), Line(c, b)};
    return std::nullopt;
}

std::optional<Path> LinkHelper::twoCorner(Point a, Point b) const {
    for (const Line& middle : scan(a, b)) {
        const Point p = middle.a;
        const Point q = middle.b;
        // The outer legs run at right angles to the middle: one along X has p in line with a and q
        // in line with b along Y, so both legs are vertical.
        const bool clear = middle.direct == 1 ? CheckVertical(a, p) && CheckVertical(b, q)
                                              : CheckHorizonal(a, p) && CheckHorizonal(b, q);
        if (clear) return Path{Line(a, p), middle, Line(q, b)};
    }
    return std::nullopt;
}

std::vector<Line> LinkHelper::scan(Point a, Point b) const {
    std::vector<Line> lines;
    auto acrossX = [&](int y) {
        Point p{a.X, y};
        Point q{b.X, y};
        // If a and b share X, p equals q and the clearance check rejects it, so no middle of zero
        // length gets in.
        if (IsEmpty(p) && IsEmpty(q) && CheckHorizonal(p, q)) lines.emplace_back(p, q);
    };
    auto acrossY = [&](int x) {
        Point p{x, a.Y};
        Point q{x, b.Y};
        if (IsEmpty(p) && IsEmpty(q) && CheckVertical(p, q)) lines.emplace_back(p, q);
    };
    // Runs outwards from a to each edge, ring included. With a.Y of 3 and Col of 10 it tries 3, 2,
    // 1, 0 and then 3 to 9. twoCorner takes the first middle that fits, so this order decides
    // which path is returned.
    for (int y = a.Y; y >= 0; --y) acrossX(y);
    for (int y = a.Y; y < Col; ++y) acrossX(y);
    for (int x = a.X; x >= 0; --x) acrossY(x);
    for (int x = a.X; x < Row; ++x) acrossY(x);
    return lines;
}

std::vector<Point> LinkHelper::InnerPoints() const {
    std::vector<Point> points;
    // A 10 by 10 grid gives 1 to 8 on both axes, or 64 points.
    for (int x = 1; x <= Row - 2; ++x) {
        for (int y = 1; y <= Col - 2; ++y) points.push_back({x, y});
    }
    return points;
}

std::optional<Path> LinkHelper::CheckIsAnyLink() const { return CheckIsAnyLink(InnerPoints()); }

std::optional<Path> LinkHelper::CheckIsAnyLink(const std::vector<Point>& points) const {
    // Groups by level, in the order each level first appears.
    std::vector<std::pair<int, std::vector<Point>>> groups;
    for (Point p : points) {
        auto group = std::find_if(groups.begin(), groups.end(),
                                  [&](const auto& g) { return g.first == Cell(p); });
        if (group == groups.end()) {
            groups.push_back({Cell(p), {p}});
        } else {
            group->second.push_back(p);
        }
    }
    for (const auto& [level, cells] : groups) {
        if (level == 0) continue;
        for (size_t i = 0; i < cells.size(); ++i) {
            // Starting at i + 1 tries each pair once and never a cell with itself.
            for (size_t j = i + 1; j < cells.size(); ++j) {
                if (auto path = checkLink(cells[i], cells[j])) return path;
            }
        }
    }
    return std::nullopt;
}

int LinkHelper::GetLeftCount() const {
    int count = 0;
    for (Point p : InnerPoints()) count += Cell(p) != 0 ? 1 : 0;
    return count;
}

std::vector<int> LinkHelper::GetAllPoint() const {
    std::vector<int> levels;
    for (Point p : InnerPoints()) {
        if (Cell(p) != 0) levels.push_back(Cell(p));
    }
    return levels;
}

// Swapping keeps the set of levels unchanged, but a snack may move more than once and a joining
// pair is not guaranteed. Row and Col must be at least 3, or the ranges drawn from are invalid.
void LinkHelper::RandomPos() {
    std::uniform_int_distribution<int> drawX(1, Row - 2);
    std::uniform_int_distribution<int> drawY(1, Col - 2);
    for (Point p : InnerPoints()) {
        if (Cell(p) == 0) continue;
        const int x = drawX(random);
        const int y = drawY(random);
        std::swap(Cell(p), Cell(x, y));
    }
}

}  // namespace linkgame
