// A best-first path search over nodes that the caller supplies: each node gives its own costs,
// estimate and neighbours, and may be expanded up to its pass limit times. A node's neighbour
// query receives the node most recently opened by the previous expansion.
#pragma once

#include <vector>

namespace foundation {

enum class AStarItemType { Start = 0, End = 1, Normal = 2, Obstacle = 3 };

// The name is spelled so.
class IAStartItem {
public:
    virtual ~IAStartItem() = default;
    virtual int F() const = 0;
    virtual void SetF(int value) = 0;
    virtual int G() const = 0;
    virtual void SetG(int value) = 0;
    virtual int H() const = 0;
    virtual void SetH(int value) = 0;
    virtual int PassCount() const = 0;
    virtual void SetPassCount(int value) = 0;
    virtual int PassLimit() const = 0;
    virtual void SetPassLimit(int value) = 0;
    // The cost of reaching this node (it may use its Parent).
    virtual int CalcG(IAStartItem* start) = 0;
    virtual int CalcH(IAStartItem* end) = 0;
    virtual int CalcF() = 0;
    virtual AStarItemType GetAStarItemType() const = 0;
    virtual IAStartItem* Parent() const = 0;
    virtual void SetParent(IAStartItem* parent) = 0;
    virtual std::vector<IAStartItem*> GetNeighbors(IAStartItem* preview) = 0;
};

namespace AStar {

// From the first Start node of the map to its first End node; an empty path when either is
// missing.
std::vector<IAStartItem*> Search(const std::vector<IAStartItem*>& map);
// The path from start to end, both included; empty when none is found. The walk back from end
// follows the parents until it reaches start, and stops at a node it has already passed, so it
// ends even when a node opened again took a parent that leads around in a circle.
std::vector<IAStartItem*> Search(const std::vector<IAStartItem*>& map, IAStartItem* start,
                                 IAStartItem* end);

}  // namespace AStar
}  // namespace foundation
