// The daily paper at the end of each game day: the player's shop against a rival's, told with
// customer figures; the rival's three earning rewards; beating the current rival by tapping coins;
// and once per paper, an investment of a share of the day's earnings. Its controller chains the
// end of the day: paper, gift, next day.
#pragma once

#include "ui/scene/Coins.h"
#include "ui/window/UIManager.h"

#include "services/ad/ADButton.h"
#include "shop/components/CompetitorComponent.h"
#include "shop/components/RewardComponent.h"
#include "shop/components/ShopComponent.h"
#include "shop/model/GameModel.h"
#include "shop/model/StateModel.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <functional>
#include <vector>

namespace windows {

// One of the rival's three earning rewards: taken, ready to take, or still out of reach.
class DailyPaperRewardItem : public ui::View, public engine::PointerClickHandler {
public:
    static void Describe(engine::Type<DailyPaperRewardItem>& type);

    engine::Ref<engine::Image> snack_img;
    engine::Ref<engine::Text> totleEarning_lab;
    engine::Ref<engine::Text> needLv_lab;
    std::vector<engine::Ref<engine::SceneObject>> stateObjs;
    engine::Ref<engine::SceneObject> finger_obj;
    engine::SpriteRef box_sprite;
    std::function<void()> onClick;
    std::shared_ptr<shop::ShopComponent> shopComponent;
    std::shared_ptr<shop::CompetitorComponent> competitorComponent;

    void SetData(const GameConfig::EarningReward& reward, bool isGet, std::function<void()> click);
    void OnPointerClick(engine::PointerEvent& event) override;
};

class DailyPaperView : public ui::UIWindow {
public:
    static constexpr int kFigures = 40;

    static void Describe(engine::Type<DailyPaperView>& type);

    engine::Ref<engine::Text> day_lab;
    engine::Ref<engine::Text> my_earning;
    engine::Ref<engine::Text> other_earning;
    engine::Ref<engine::SceneObject> itemRoot;
    engine::Ref<engine::Image> myShopIcon;
    engine::Ref<engine::Image> otherShopIcon;
    engine::Ref<engine::Image> otherShopIcon2;
    engine::Ref<engine::SceneObject> myCustomersRoot;
    engine::Ref<engine::SceneObject> otherCustomersRoot;
    std::vector<engine::Ref<engine::SceneObject>> myHeads;
    std::vector<engine::Ref<engine::SceneObject>> otherHeads;
    engine::Ref<engine::Button> okBtn;
    engine::Ref<services::ADButton> adBtn;
    engine::Ref<engine::Button> leftBtn;
    engine::Ref<engine::Button> rightBtn;
    engine::Ref<engine::Text> double_lab;
    engine::Ref<engine::SceneObject> effect;
    engine::Ref<engine::SceneObject> finger_obj;
    engine::Ref<engine::SceneObject> arrow_obj;
    engine::Ref<ui::CoinSpawner> coinSpawner;
    // Shop pictures by shop level: the player's and the rivals'.
    std::string myShopSprites = "Sprites/DailyPaper/shop-";
    std::string otherShopSprites = "Sprites/Competitor/rival-";

    std::shared_ptr<shop::ShopComponent> shopComponent;
    std::shared_ptr<shop::RewardComponent> rewardComponent;
    std::shared_ptr<shop::StateModel> stateModel;
    std::shared_ptr<shop::GameModel> gameModel;
    std::shared_ptr<shop::CompetitorComponent> competitorComponent;

    std::shared_ptr<GameConfig::CompetitorDef> CurCompetitor;
    float rate2 = 0;
    bool canGetInvestment = false;
    double reward = 0;

    void OnCreate() override;
    void OnShow() override;
    void RefreshView() override;
    void UpdateView();
    void UpdateReward();
    void UpdateBtns();
    void ShowAdBtn();
    void OnClickADBtn();
    void OnClickLeftArrow();
    void OnClickRigthArrow();
    void CheckChangeCompetitro();
    void OnWinOtherShop();
    bool IsGetReward() const;

    // The split of the paper's figures between the player (first) and the rival.
    static std::pair<int, int> Shares(const engine::BigInt& mine, const engine::BigInt& theirs);

private:
    engine::Routine StartAnim();
    engine::Routine SetCustomerAnim(engine::SceneObject& root, int count);
    bool OnCurrentRival() const;
    std::shared_ptr<GameConfig::CompetitorDef> Current() const;
    void SetShopSprite(engine::Image& image, const std::string& prefix, int level);
    void OnSpawnStart(int volley);
    void OnFirstCoin(int volley);
    void OnLastCoin(int volley);
};

// Turns the end of a game day into the paper, then the gift, then the next day.
class DailyPaperViewCtrl : public ui::UIController {
public:
    static void Describe(engine::Type<DailyPaperViewCtrl>& type);

    std::shared_ptr<shop::CompetitorComponent> competitor;
    std::shared_ptr<shop::GameModel> gameModel;

    void OnDayEnd();
};

}  // namespace windows
