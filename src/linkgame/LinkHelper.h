// The rules of the link game. Two cells of the same snack level join when a path of at most three
// straight segments (at most two corners) runs between them through empty cells; the empty ring
// around the playing field counts as empty cells too. LinkHelper holds the grid and answers the
// rule questions: the path between two cells, any pair that still joins, what is left, and a
// shuffle. It needs nothing but the standard library.
#pragma once

#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace linkgame {

struct Point {
    int X = -1;
    int Y = -1;

    static const Point Null;
    bool IsNull() const { return X < 0 && Y < 0; }
    bool operator==(const Point&) const = default;
    std::string ToString() const;
};

// One straight segment of a path. direct is 1 when it runs along X, else 0.
struct Line {
    Line(Point from, Point to) : a(from), b(to), direct(from.X != to.X ? 1 : 0) {}
    Point a;
    Point b;
    int direct;
};

// One to three lines, each starting where the previous one ended, from the first cell to the
// second.
using Path = std::vector<Line>;

class LinkHelper {
public:
    static constexpr int DefaultSize = 10;

    // Seeded from the local clock.
    LinkHelper();
    explicit LinkHelper(uint32_t seed) : random(seed) {}

    int Row = DefaultSize;  // size along X
    int Col = DefaultSize;  // size along Y

    // Sets the size and empties every cell.
    void Resize(int row, int col);
    // 0 for an empty cell, else the level of the snack in it.
    int& Cell(int x, int y) { return board_[Index(x, y)]; }
    int Cell(int x, int y) const { return board_[Index(x, y)]; }
    int& Cell(Point p) { return Cell(p.X, p.Y); }
    int Cell(Point p) const { return Cell(p.X, p.Y); }

    std::optional<Path> checkLink(Point a, Point b) const;
    std::optional<Path> LinkLine(Point first, Point second) const {
        return checkLink(first, second);
    }
    // A path for the first pair that joins now, trying each level's cells in scan order.
    std::optional<Path> CheckIsAnyLink() const;
    std::optional<Path> CheckIsAnyLink(const std::vector<Point>& points) const;
    int GetLeftCount() const;
    // The levels of the filled inner cells in scan order (X outer, Y inner).
    std::vector<int> GetAllPoint() const;
    // Swaps every filled inner cell with a uniformly drawn inner cell.
    void RandomPos();
    static bool IsChecked(Point p) { return p.X != -1 && p.Y != -1; }

    // The steps of checkLink. The two clearance tests look only at the cells strictly between.
    bool CheckVertical(Point a, Point b) const;
    bool CheckHorizonal(Point a, Point b) const;
    std::optional<Path> oneCorner(Point a, Point b) const;
    std::optional<Path> twoCorner(Point a, Point b) const;
    // Candidate middle segments of a two-corner path, nearest detours first.
    std::vector<Line> scan(Point a, Point b) const;

    std::mt19937 random;

private:
    size_t Index(int x, int y) const { return static_cast<size_t>(x) * Col + y; }
    bool IsEmpty(Point p) const { return Cell(p) == 0; }
    std::vector<Point> InnerPoints() const;

    std::vector<int> board_ = std::vector<int>(DefaultSize * DefaultSize, 0);
};

}  // namespace linkgame
