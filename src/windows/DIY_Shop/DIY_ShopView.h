// The skin shop: one page per kind of skin (shelves, table, floor, carpet, ornament). A page lists
// the skins of its kind in index order; an owned skin is worn with a tap, an unlocked one is bought
// with money, diamonds or a video, and the kind's collection task pays for owning enough of them.
#pragma once

#include "shop/components/AvatarComponent.h"
#include "shop/components/RewardComponent.h"
#include "shop/model/StateModel.h"

#include "ui/window/UIWindow.h"
#include "ui/window/WindowParts.h"

#include "services/ad/ADButton.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Slider.h"

#include <functional>
#include <string>
#include <vector>

namespace windows {

// "Shelf", "Table", "Floor", "Carpet" or "Item": the page names and the text keys of the kinds.
std::string AvatarTypeName(vocabulary::AvatarType type);

class DIY_ShopItemView : public framework::GameBehaviour {
public:
    using Action = std::function<void(std::shared_ptr<shop::AvatarData>)>;
    static void Describe(engine::Type<DIY_ShopItemView>& type);

    engine::Ref<engine::Image> icon_image;
    engine::Ref<engine::Image> tag_image;
    engine::Ref<engine::Image> lock_image;
    engine::Ref<engine::Image> buyType_image;
    engine::Ref<engine::SceneObject> buttons;
    engine::Ref<engine::SceneObject> unLock_obj;
    engine::Ref<engine::SceneObject> newTag_obj;
    engine::Ref<engine::SceneObject> effect_obj;
    engine::Ref<engine::Text> name_text;
    engine::Ref<engine::Text> price_Text;
    engine::Ref<engine::Text> unlock_text;
    std::vector<engine::SpriteRef> buyTypeSprites;
    engine::Ref<engine::Button> normalBtn;
    engine::Ref<services::ADButton> adBtn;
    engine::Ref<ui::GreySpriteToggle> spriteToggle;
    engine::Ref<engine::Button> card;
    std::shared_ptr<shop::AvatarData> avatarData;
    Action onClick;
    Action onClickBuy;

    void OnCreate() override;
    void SetData(std::shared_ptr<shop::AvatarData> data, Action onClickSelect, Action onBuy);
    void UpdateView();
    void SetSelect(bool selected);
    void SetEffect(bool shown);
    void OnClickItem();
    void OnClickBtn();
    int GetUnlockLevel() const;
};

class AvatarTaskView : public framework::GameBehaviour {
public:
    static void Describe(engine::Type<AvatarTaskView>& type);

    vocabulary::AvatarType type = vocabulary::AvatarType::Shelf;
    engine::Ref<engine::Text> completed_Text;
    engine::Ref<engine::Text> des_text;
    engine::Ref<engine::Text> reward_Text;
    engine::Ref<engine::SceneObject> disable_obj;
    engine::Ref<engine::SceneObject> enable_obj;
    engine::Ref<engine::Slider> slider;
    engine::Ref<engine::Button> getBtn;
    std::shared_ptr<GameConfig::AvatarTaskInfo> cfg;
    shop::AvatarComponent* avatarComponent = nullptr;

    void OnCreate() override;
    void UpdateView();
    void OnGetReward(vocabulary::AvatarType avatarType);
    void OnAddAvatar(std::shared_ptr<shop::AvatarData> data);
    void OnClickBtn();
};

class DIY_ShopView : public ui::View {
public:
    static void Describe(engine::Type<DIY_ShopView>& type);

    vocabulary::AvatarType type = vocabulary::AvatarType::Shelf;
    engine::Ref<engine::SceneObject> grid;
    engine::Ref<engine::SceneObject> taskParent;
    std::string taskTemplate;
    ui::UIWindow* ui_parent = nullptr;
    DIY_ShopItemView* currentItem = nullptr;
    shop::AvatarComponent* avatarComponent = nullptr;
    shop::StateModel* stateModel = nullptr;
    shop::RewardComponent* rewardComponent = nullptr;

    void OnCreate() override;
    void OnEnable() override;
    void UpdateView();
    void OnEvent(std::shared_ptr<shop::AvatarData> data);
    void OnAvatarChanage(std::shared_ptr<shop::AvatarData> data);
    void OnClickSet(std::shared_ptr<shop::AvatarData> data);
    void OnClickBuy(std::shared_ptr<shop::AvatarData> data);
    void AddAvatar(const shop::AvatarData& data);

private:
    DIY_ShopItemView* ItemAt(int position) const;
};

}  // namespace windows
