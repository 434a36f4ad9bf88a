/*
 * Deals and tracks a board in two parallel forms: the levels in linkHelper's grid and the item
 * views under root. InitBoard fills the grid first, since positions and views are worked out from
 * it. A view's child index stands for one fixed cell, so shuffles and removals change levels and
 * visibility but not the order of the children.
 */
#include "linkgame/LinkBoard.h"

#include "engine/types/Fields.h"

#include "framework/core/GameSetting.h"

#include "engine/core/Log.h"

namespace linkgame {

void LinkBoard::Describe(engine::Type<LinkBoard>& type) {
    type.Base<framework::GameBehaviour>();
    type.Field("spacing", &LinkBoard::spacing, engine::Optional);
    type.Field("offset", &LinkBoard::offset, engine::Optional);
    type.Field("root", &LinkBoard::root, engine::Optional);
}

// An offset of -n is worth 1/2^n of the wanted snack, because two equal snacks merge into one a
// level higher. Each group must add up to exactly 1: for key 7 that is 8/64 + 4/32 + 2/16 + 1/8 +
// 1/2. The lowest offset is 1 minus the key, so the lowest level dealt is at least 1; 0 means an
// empty cell.
LinkBoard::LinkBoard()
    : map{{7, {-6, -6, -6, -6, -6, -6, -6, -6, -5, -5, -5, -5, -4, -4, -3, -1}},
          {8, {-7, -7, -7, -7, -6, -6, -5, -5, -5, -5, -5, -5, -3, -3, -2, -2}},
          {9, {-8, -8, -8, -8, -6, -6, -6, -6, -6, -6, -6, -4, -4, -3, -3, -1}}},
      linkHelper(static_cast<uint32_t>(engine::Runtime::Current().Rng().Next())) {}

void LinkBoard::InitBoard(int level) {
    RandomInit(level);
    InitItemsPos();
    UpdateItems();
}

void LinkBoard::RandomInit(int level) {
    const std::vector<int> group = GetRandomGroup(level);
    linkHelper.Resize(Size, Size);
    for (int index = 0; index < ItemCount; ++index) {
        linkHelper.Cell(GetPointByIndex(index)) = group[index];
    }
}

// A wanted level of 7 can draw only the first group, 9 any of the three. Below 7 the result is
// empty, so RandomInit, which reads 16 entries, needs 7 or more.
std::vector<int> LinkBoard::GetRandomGroup(int level) {
    std::vector<int> keys;
    for (const auto& [key, offsets] : map) {
        if (key <= level) keys.push_back(key);
    }
    if (keys.empty()) return {};
    const Group& offsets = map.at(GetRandomItem(keys));
    std::vector<int> left(offsets.begin(), offsets.end());
    std::vector<int> levels;
    auto& rng = engine::Runtime::Current().Rng();
    // Drawing without putting back keeps the group's exact mix, which merging down to one snack
    // depends on. A wanted 8 with the group of key 7 gives levels 2 to 5 and one 7.
    while (!left.empty()) {
        const auto index = static_cast<size_t>(rng.Range(0, static_cast<int>(left.size())));
        levels.push_back(level + left[index]);
        left.erase(left.begin() + static_cast<std::ptrdiff_t>(index));
    }
    return levels;
}

// Adding 1 to both parts skips the outer ring: with a Row of 6, index 5 is (2, 2) and index 15 is
// (4, 4).
Point LinkBoard::GetPointByIndex(int index) const {
    return {index % Inner() + 1, index / Inner() + 1};
}

int LinkBoard::GetIndexByPoint(Point point) const { return (point.Y - 1) * Inner() + point.X - 1; }

glm::vec3 LinkBoard::GetPositionByPoint(Point point) const {
    // The grid is centred on offset: with a Row of 6, X from 1 to 4 gives -1.5 to 1.5 spacings. Y
    // grows downwards, so row 1 is the highest.
    const float x = (point.X - linkHelper.Row * 0.5f) * spacing.x + spacing.x * 0.5f + offset.x;
    const float y = offset.y + spacing.y * (linkHelper.Col * 0.5f - point.Y) - spacing.y * 0.5f;
    return {x, y, 0.0f};
}

void LinkBoard::InitItemsPos() {
    if (!root) return;
    // The first child is the pattern of the missing ones; extra children are hidden.
    const auto& children = root->Children();
    if (children.empty()) return;
    while (static_cast<int>(root->Children().size()) < ItemCount) {
        engine::Runtime::Current().Loader().Clone(*root->Children().front(), root.Get());
    }
    for (int i = 0; i < static_cast<int>(root->Children().size()); ++i) {
        engine::SceneObject& child = *root->Children()[static_cast<size_t>(i)];
        child.SetActive(i < ItemCount);
        if (i < ItemCount)
            child.Transform().SetLocalPosition(GetPositionByPoint(GetPointByIndex(i)));
    }
}

void LinkBoard::UpdateItems() {
    if (!root) return;
    const auto& children = root->Children();
    for (int i = 0; i < static_cast<int>(children.size()) && i < ItemCount; ++i) {
        engine::SceneObject& child = *children[static_cast<size_t>(i)];
        const Point p = GetPointByIndex(i);
        const int level = linkHelper.Cell(p);
        if (level <= 0) {
            child.SetActive(false);
            continue;
        }
        if (auto* item = child.GetComponent<LinkItem>()) {
            item->SetLevel(level);
            item->point = p;
            item->SetSelect(false);
        }
        child.SetActive(true);
    }
}

void LinkBoard::RandomPos() {
    linkHelper.RandomPos();
    UpdateItems();
}

void LinkBoard::ClearBoard() {
    linkHelper.Resize(Size, Size);
    if (!root) return;
    for (engine::SceneObject* child : root->Children()) child->SetActive(false);
}

std::optional<Path> LinkBoard::Link(const LinkItem& a, const LinkItem& b) const {
    return linkHelper.checkLink(a.point, b.point);
}

// Grid and view rise together, because paths are sought on the grid while taps compare the views'
// levels.
void LinkBoard::LevelUp(LinkItem& item) {
    linkHelper.Cell(item.point) += 1;
    item.SetLevel(item.Level() + 1);
}

// The view is hidden, not destroyed, so later children keep their indexes.
void LinkBoard::RemoveItem(LinkItem& item) {
    linkHelper.Cell(item.point) = 0;
    item.Object().SetActive(false);
}

// Expects an inner cell: the ring point (5, 1) would give index 4, which belongs to (1, 2).
LinkItem* LinkBoard::GetItemByPoint(Point point) {
    const int index = GetIndexByPoint(point);
    if (framework::GameSetting::isDebug())
        engine::Log::Info("GetItemByPoint:{} index:{}", point.ToString(), index);
    if (!root || index < 0 || index >= static_cast<int>(root->Children().size())) return nullptr;
    return root->Children()[static_cast<size_t>(index)]->GetComponent<LinkItem>();
}

std::vector<LinkItem*> LinkBoard::Items() const {
    std::vector<LinkItem*> items;
    if (!root) return items;
    for (engine::SceneObject* child : root->Children()) {
        if (auto* item = child->GetComponent<LinkItem>()) items.push_back(item);
    }
    return items;
}

}  // namespace linkgame
