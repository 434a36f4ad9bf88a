/*
 * Finds a path through linked items by repeatedly expanding the open item with the lowest F.
 * Search resets the items of the map, Run fills in their costs and parents, and Search then
 * follows the parents back from the end. The items themselves hold the costs, parents and pass
 * counts, so two searches over the same items must not overlap. The result points at the caller's
 * items.
 */
#include "foundation/maths/AStar.h"

#include <algorithm>
#include <deque>
#include <unordered_set>

namespace foundation::AStar {

namespace {

bool Contains(const std::vector<IAStartItem*>& list, IAStartItem* item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

bool Run(IAStartItem* start, IAStartItem* end) {
    std::vector<IAStartItem*> open{start}, closed;
    IAStartItem* preview = nullptr;
    while (true) {
        if (open.empty()) return false;
        // Stable, so items with equal F keep their existing order in the list.
        std::stable_sort(open.begin(), open.end(),
                         [](IAStartItem* a, IAStartItem* b) { return a->F() < b->F(); });
        IAStartItem* current = open.front();
        current->SetPassCount(current->PassCount() + 1);
        // An item stays open until it has been expanded PassLimit times, so with a limit of 2 it
        // can be expanded twice.
        if (current->PassCount() >= current->PassLimit()) open.erase(open.begin());
        if (!Contains(closed, current)) closed.push_back(current);

        // Here preview is the item opened most recently, and null for the first expansion.
        for (IAStartItem* n : current->GetNeighbors(preview)) {
            if (n->GetAStarItemType() == AStarItemType::Obstacle) continue;
            if (Contains(closed, n) && n->PassCount() >= n->PassLimit()) continue;
            if (Contains(open, n)) {
                const int g = n->CalcG(start);
                if (g < n->G()) {
                    n->SetParent(current);
                    n->SetG(g);
                    n->SetF(n->CalcF());
                }
            } else {
                open.push_back(n);
                n->SetParent(current);
                n->SetG(n->CalcG(start));
                n->SetH(n->CalcH(end));
                // CalcF takes no arguments, so G and H are stored first.
                n->SetF(n->CalcF());
                preview = n;
            }
        }
        // The search stops once end has been opened, without waiting for it to be expanded.
        if (Contains(open, end)) return true;
    }
}

}  // namespace

std::vector<IAStartItem*> Search(const std::vector<IAStartItem*>& map) {
    auto first = [&](AStarItemType type) -> IAStartItem* {
        for (IAStartItem* item : map) {
            if (item->GetAStarItemType() == type) return item;
        }
        return nullptr;
    };
    IAStartItem* start = first(AStarItemType::Start);
    IAStartItem* end = first(AStarItemType::End);
    if (!start || !end) return {};
    return Search(map, start, end);
}

std::vector<IAStartItem*> Search(const std::vector<IAStartItem*>& map, IAStartItem* start,
                                 IAStartItem* end) {
    // Clears what an earlier search left; an old pass count would use up part of an item's limit.
    for (IAStartItem* item : map) {
        item->SetParent(nullptr);
        item->SetG(0);
        item->SetH(0);
        item->SetF(0);
        item->SetPassCount(0);
    }
    if (!Run(start, end)) return {};

    std::deque<IAStartItem*> path;
    std::unordered_set<IAStartItem*> passed;
    // The set stops the walk if the parents form a loop. The loop leaves start out, and it is
    // added afterwards at the front.
    for (IAStartItem* node = end; node != start && node->Parent() && passed.insert(node).second;
         node = node->Parent()) {
        path.push_front(node);
    }
    path.push_front(start);
    return {path.begin(), path.end()};
}

}  // namespace foundation::AStar
