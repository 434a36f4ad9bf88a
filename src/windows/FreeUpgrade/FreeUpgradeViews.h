// The offers after a snack is bought with coins: for an advert, raise the new snack two levels
// (FreeUpgradeView) or swap it for a box of four snacks of its level (FreeSnacksx4View). The
// controller decides whether an offer is made and which. An offer whose snack has left the table
// gives nothing, and each offer gives at most once.
#pragma once

#include "ui/window/UIManager.h"
#include "ui/window/UIWindow.h"

#include "services/ad/ADButton.h"

#include "vocabulary/Enums.h"

#include "engine/fx/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <memory>
#include <vector>

namespace engine {
class TypeRegistry;
}

namespace shop {
class Element;
class RewardComponent;
class ShopComponent;
class StoreComponent;
}  // namespace shop

namespace windows {

// Whether a coin purchase of a snack of this level, `elapsed` engine seconds after the last
// offer, may bring an offer (an interstitial being ready): from level 5 on, once per spacing, with
// 10 s of credit up to level 10.
bool OfferAllowed(int level, double elapsed, double spacing, bool advertReady);
// The free upgrade needs two more levels under the store level's cap and the snack table.
bool UpgradeFits(int level, int storeCap, int snackRows);

class FreeUpgradeViewCtrl : public ui::UIController {
public:
    static void Describe(engine::Type<FreeUpgradeViewCtrl>& type);

    double last_time = 0;
    shop::StoreComponent* storeComponent = nullptr;

    void OnBuySnack(std::shared_ptr<shop::Element> element, vocabulary::BuyType buyType);
    bool CanFreeUpElementLv(const shop::Element& element) const;
};

class FreeUpgradeView : public ui::UIWindow {
public:
    static void Describe(engine::Type<FreeUpgradeView>& type);

    engine::Ref<services::ADButton> freeBtn;
    engine::Ref<engine::Image> origin;
    engine::Ref<engine::Image> target;
    engine::Ref<engine::Text> name0;
    engine::Ref<engine::Text> name1;
    engine::Ref<engine::Text> lv0;
    engine::Ref<engine::Text> lv1;
    engine::Ref<engine::Text> diamond;
    engine::Ref<engine::SceneObject> container;
    engine::Ref<engine::Animator> animator;

    shop::StoreComponent* StoreComponent = nullptr;
    shop::ShopComponent* ShopComponent = nullptr;

    std::shared_ptr<shop::Element> element;
    double time = 0;
    bool isAnim = false;

    void OnCreate() override;
    void OnEnable() override;
    void OnShow() override;
    void Close() override;
    void OnClickBtn();
    static void SetElementInfo(int level, engine::Image* image, engine::Text* name,
                               engine::Text* lv);

private:
    engine::Routine Merge();
};

class FreeSnacksx4View : public ui::UIWindow {
public:
    static void Describe(engine::Type<FreeSnacksx4View>& type);

    engine::Ref<services::ADButton> freeBtn;
    std::vector<engine::Ref<engine::Image>> sprites;
    engine::Ref<engine::Text> lv_lab;
    engine::Ref<engine::Text> diamond;

    shop::ShopComponent* shopComponent = nullptr;
    shop::RewardComponent* rewardComponent = nullptr;

    std::shared_ptr<shop::Element> element;

    void OnCreate() override;
    void OnShow() override;
    void TakeOffer();
};

void RegisterFreeUpgradeTypes(engine::TypeRegistry& types);

}  // namespace windows
