// The board of one link game: a 6 x 6 grid whose inner 4 x 4 cells hold 16 snacks that, merged
// pair by pair, end in exactly one snack of the wanted level, and the 16 item views under root
// that follow the grid. It carries out the board's side of a move: one snack goes, the other
// rises a level.
#pragma once

#include "linkgame/LinkHelper.h"
#include "linkgame/LinkItem.h"

#include "framework/behaviour/GameBehaviour.h"

#include "engine/Runtime.h"

#include <array>
#include <glm/glm.hpp>
#include <map>
#include <optional>
#include <vector>

namespace linkgame {

class LinkBoard : public framework::GameBehaviour {
public:
    static constexpr int Size = 6;
    static constexpr int ItemCount = (Size - 2) * (Size - 2);
    // Offsets from the wanted level, keyed by the lowest wanted level each group suits.
    using Group = std::array<int, ItemCount>;

    static void Describe(engine::Type<LinkBoard>& type);
    LinkBoard();

    glm::vec2 spacing{0.0f};
    glm::vec2 offset{0.0f};
    engine::Ref<engine::SceneObject> root;
    std::map<int, Group> map;
    LinkHelper linkHelper;

    void InitBoard(int level);
    void RandomInit(int level);
    // The 16 levels of a group that suits the wanted level, in random order.
    std::vector<int> GetRandomGroup(int level);
    template <class T>
    static const T& GetRandomItem(const std::vector<T>& list) {
        return list[engine::Runtime::Current().Rng().Range(0, static_cast<int>(list.size()))];
    }

    Point GetPointByIndex(int index) const;
    int GetIndexByPoint(Point point) const;
    glm::vec3 GetPositionByPoint(Point point) const;

    void InitItemsPos();
    void UpdateItems();
    void RandomPos();
    void ClearBoard();

    std::optional<Path> Link(const LinkItem& a, const LinkItem& b) const;
    void LevelUp(LinkItem& item);
    void RemoveItem(LinkItem& item);
    bool IsWin() const { return linkHelper.GetLeftCount() == 1; }
    std::optional<Path> CheckIsAnyLink() const { return linkHelper.CheckIsAnyLink(); }
    LinkItem* GetItemByPoint(Point point);
    // The item views in child order.
    std::vector<LinkItem*> Items() const;

private:
    int Inner() const { return linkHelper.Row - 2; }
};

}  // namespace linkgame
