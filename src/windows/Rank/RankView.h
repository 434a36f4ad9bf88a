// The local leaderboard: the rank table with the player placed by lifetime money. The player's own
// row floats over the list whenever their line has scrolled out of view.
#pragma once

#include "ui/widgets/ScrollLoop.h"
#include "ui/window/UIManager.h"

#include "shop/model/StateModel.h"

#include "framework/config/Rows.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <vector>

namespace windows {

class RankItemView : public engine::Component {
public:
    static void Describe(engine::Type<RankItemView>& type);

    engine::Ref<engine::Image> rankImage;
    engine::Ref<engine::Image> text_bg;
    engine::Ref<engine::Image> bgImage;
    // Medals by place - 1.
    std::vector<engine::SpriteRef> rankSprite;
    engine::Ref<engine::Text> rank;
    engine::Ref<engine::Text> nameText;
    engine::Ref<engine::Text> numText;

    void SetData(int place, const std::string& name, const std::string& text, bool isSelf);
};

// One list cell with its four looks: the player's own row, first place, second and third, the rest.
class RankItemSwitcherView : public engine::Component {
public:
    static void Describe(engine::Type<RankItemSwitcherView>& type);

    std::vector<engine::Ref<RankItemView>> items;

    void SetItem(int place, const std::string& name, const engine::BigInt& amount, bool isSelf);
};

class RankView : public ui::UIWindow {
public:
    static void Describe(engine::Type<RankView>& type);

    engine::Ref<ui::ScrollLoop> scrollLoop;
    engine::Ref<RankItemSwitcherView> self_item;
    engine::Ref<engine::SceneObject> cellTemplate;
    std::vector<std::shared_ptr<GameConfig::Rank>> configs;
    int m_rank = 0;
    engine::BigInt m_earning{0};
    std::shared_ptr<shop::StateModel> stateModel;

    void OnEnable() override;
    void OnFrame() override;
    void UpdateView();
    void SetItem(int index, engine::SceneObject& cell);

    // The player's 0-based place among rows ordered by falling earnings.
    static int PlaceOf(const std::vector<std::shared_ptr<GameConfig::Rank>>& rows,
                       const engine::BigInt& earning);
};

}  // namespace windows
