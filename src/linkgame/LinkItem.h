// One tappable cell of the link board: the snack level it shows (its sprite from the sprite table),
// the grid cell it stands for and its selection mark. A tap on its button hands the item to the
// board window.
#pragma once

#include "linkgame/LinkHelper.h"

#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/types/Type.h"

#include <functional>

namespace linkgame {

class LinkItem : public engine::Component {
public:
    static void Describe(engine::Type<LinkItem>& type);

    engine::Ref<engine::SceneObject> snack_img;
    engine::Ref<engine::SceneObject> select_img;
    Point point;

    void OnCreate() override;

    int Level() const { return level_; }
    bool IsSelected() const { return selected_; }
    void SetLevel(int level);
    void LevelUp() { SetLevel(level_ + 1); }
    void SetPoint(Point p) { point = p; }
    void SetSelect(bool value);

    // Where a tap goes: the board window's SelectItem.
    std::function<void(LinkItem&)> onTap;
    void OnClick();

private:
    int level_ = 0;
    bool selected_ = false;
};

}  // namespace linkgame
