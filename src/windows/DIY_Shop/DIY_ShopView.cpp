/*
 * Shows the skins of one type as a grid of items with a task card beside it, and lets the player
 * select or buy them. Clicks go from an item through callbacks to the page, which calls the avatar
 * component to select and the reward component to add a bought skin. The answer comes back as
 * avatar events, and these redraw the affected item, move the selection mark and refresh the task
 * card. Items find their place by skin ID, so the list order and the IDs have to agree.
 */
#include "windows/DIY_Shop/DIY_ShopView.h"

#include "mainscreen/hud/Counters.h"

#include "shop/Fronts.h"
#include "shop/Tables.h"

#include "ui/config/Configs.h"

#include "framework/config/TextConfig.h"
#include "framework/util/Extend.h"

#include "vocabulary/Events.h"

#include "engine/Runtime.h"
#include "engine/scene/SceneLoader.h"
#include "engine/types/Fields.h"
#include "engine/types/TypeRegistry.h"

#include <algorithm>

namespace windows {
namespace {

using State = shop::AvatarData::State;

// The numbers of the BuyType column of a skin's row. Within this file it hides
// vocabulary::BuyType, which therefore has to be written in full where the price view needs it.
enum class BuyType { Money = 0, Diamond = 1, Video = 2 };

// Joins type name and ID into the code used for tracking: type Table with ID 5 gives "Table5".
std::string SkinCode(const shop::AvatarData& data) {
    return AvatarTypeName(data.Type()) + std::to_string(data.ID());
}

}  // namespace

// The name comes from the type registry, so the enumeration must be registered first; otherwise
// the result is an empty string.
std::string AvatarTypeName(vocabulary::AvatarType type) {
    const auto* names = engine::Runtime::Current().Types().FindEnum<vocabulary::AvatarType>();
    return names ? std::string(names->NameOf(static_cast<int64_t>(type))) : std::string();
}

void DIY_ShopItemView::Describe(engine::Type<DIY_ShopItemView>& type) {
    type.Base<framework::GameBehaviour>();
    type.Field("icon_image", &DIY_ShopItemView::icon_image);
    type.Field("tag_image", &DIY_ShopItemView::tag_image);
    type.Field("lock_image", &DIY_ShopItemView::lock_image);
    type.Field("buyType_image", &DIY_ShopItemView::buyType_image);
    type.Field("buttons", &DIY_ShopItemView::buttons);
    type.Field("unLock_obj", &DIY_ShopItemView::unLock_obj);
    type.Field("newTag_obj", &DIY_ShopItemView::newTag_obj);
    type.Field("effect_obj", &DIY_ShopItemView::effect_obj);
    type.Field("name_text", &DIY_ShopItemView::name_text);
    type.Field("price_Text", &DIY_ShopItemView::price_Text);
    type.Field("unlock_text", &DIY_ShopItemView::unlock_text);
    type.Field("buyTypeSprites", &DIY_ShopItemView::buyTypeSprites);
    type.Field("normalBtn", &DIY_ShopItemView::normalBtn);
    type.Field("adBtn", &DIY_ShopItemView::adBtn);
    type.Field("spriteToggle", &DIY_ShopItemView::spriteToggle);
    type.Field("card", &DIY_ShopItemView::card);
}

void DIY_ShopItemView::OnCreate() {
    GameBehaviour::OnCreate();
    newTag_obj->SetActive(false);
    // The callbacks are read at click time, so SetData can replace them without touching the
    // listeners. The video button and the normal button both end in onClickBuy; the page tells the
    // ways of paying apart by the table row.
    adBtn->onClick.AddListener([this] {
        if (onClickBuy) onClickBuy(avatarData);
    });
    normalBtn->onClick.AddListener([this] { OnClickBtn(); });
    card->onClick.AddListener([this] { OnClickItem(); });
}

void DIY_ShopItemView::SetData(std::shared_ptr<shop::AvatarData> data, Action onClickSelect,
                               Action onBuy) {
    avatarData = std::move(data);
    onClick = std::move(onClickSelect);
    onClickBuy = std::move(onBuy);
    UpdateView();
}

// Redraws the whole item from the state of its skin: locked shows the lock and its unlock text,
// unlocked adds the buy buttons, owned shows the skin in full colour. It can be called at any
// time, and without data or a row it changes nothing.
void DIY_ShopItemView::UpdateView() {
    if (!avatarData) return;
    auto info = avatarData->Vo();
    if (!info) return;
    newTag_obj->SetActive(avatarData->isNew);
    // The mark is cleared in the shared skin data as soon as it has been drawn, so the tag lasts
    // until the next redraw and does not return when the page is opened again.
    avatarData->isNew = false;
    if (info->name_Keys().empty()) {
        name_text->SetText(info->Name());
    } else {
        framework::TextConfig::SetTextTerm(name_text.TryGet(), info->name_Keys(), info->Name());
    }

    const State state = avatarData->state.Value();
    if (auto sprites = ui::SpriteConfig::Instance()) {
        sprites->SetAvatarSprite(icon_image.TryGet(), avatarData->uid);
    }
    // Grey covers both locked and unlocked skins; only owned ones keep their colours.
    spriteToggle->SetValue(state != State::Owned);
    buttons->SetActive(state == State::UnLock);
    if (state == State::Lock) {
        unLock_obj->SetActive(false);
        lock_image->Object().SetActive(true);
        framework::TextConfig::SetTextTerm(unlock_text.TryGet(), info->unlock_Keys(), "");
        // A locked skin has no price to show, so the buy part below is left as it was; it is
        // hidden with its parents.
        return;
    }
    lock_image->Object().SetActive(false);
    unLock_obj->SetActive(true);
    const auto buyType = static_cast<BuyType>(info->BuyType());
    const bool video = buyType == BuyType::Video;
    adBtn->Object().SetActive(video);
    normalBtn->Object().SetActive(!video);
    // Must come before the cast to size_t: a negative type would become a huge index. Video offers
    // stop here as well, since they have no price.
    if (video || info->BuyType() < 0) return;
    const size_t icon = static_cast<size_t>(info->BuyType());
    if (icon < buyTypeSprites.size()) buyType_image->SetSprite(buyTypeSprites[icon]);
    // Video is already ruled out, so whatever is not money is priced in diamonds.
    const auto currency =
        buyType != BuyType::Money ? vocabulary::BuyType::Dimond : vocabulary::BuyType::Glod;
    if (auto* price = mainscreen::PriceTextCtr::Of(price_Text.TryGet()))
        price->SetValue(currency, info->Price(), true);
}

void DIY_ShopItemView::SetSelect(bool selected) { tag_image->Object().SetActive(selected); }

void DIY_ShopItemView::SetEffect(bool shown) { effect_obj->SetActive(shown); }

void DIY_ShopItemView::OnClickItem() {
    // Runs before the redraw, so a change of state made by the callback is already visible to
    // UpdateView.
    if (onClick) onClick(avatarData);
    newTag_obj->SetActive(false);
    UpdateView();
}

void DIY_ShopItemView::OnClickBtn() {
    if (onClickBuy) onClickBuy(avatarData);
}

// Searches the level table for the first row that gives this skin and returns that row's id, or -1
// when there is no table, no skin or no such row.
int DIY_ShopItemView::GetUnlockLevel() const {
    auto table = shop::Tables::Get<GameConfig::LevelValueCfg>();
    if (!table || !avatarData) return -1;
    for (const auto& row : table->Rows()) {
        if (row->SkinID() == avatarData->uid) return row->id();
    }
    return -1;
}

void AvatarTaskView::Describe(engine::Type<AvatarTaskView>& type) {
    type.Base<framework::GameBehaviour>();
    type.Field("type", &AvatarTaskView::type, engine::Optional);
    type.Field("completed_Text", &AvatarTaskView::completed_Text);
    type.Field("des_text", &AvatarTaskView::des_text);
    type.Field("reward_Text", &AvatarTaskView::reward_Text);
    type.Field("disable_obj", &AvatarTaskView::disable_obj);
    type.Field("enable_obj", &AvatarTaskView::enable_obj);
    type.Field("slider", &AvatarTaskView::slider);
    type.Field("getBtn", &AvatarTaskView::getBtn);
    type.Inject(&AvatarTaskView::avatarComponent);
    type.Listen(vocabulary::AvatarEvent::OnGetReward, &AvatarTaskView::OnGetReward);
    type.Listen(vocabulary::AvatarEvent::OnAddAvatar, &AvatarTaskView::OnAddAvatar);
}

void AvatarTaskView::OnCreate() {
    GameBehaviour::OnCreate();
    getBtn->onClick.AddListener([this] { OnClickBtn(); });
    UpdateView();
}

// Picks the first task of this type, in table order, that is not finished yet, so finishing one
// brings up the next. When none is left the card hides itself.
void AvatarTaskView::UpdateView() {
    cfg = nullptr;
    auto table = shop::Tables::Get<GameConfig::AvatarTaskInfoCfg>();
    if (table && avatarComponent) {
        for (const auto& row : table->Rows()) {
            if (row->Type() != static_cast<int>(type)) continue;
            if (avatarComponent->IsTaskFinished(row->id())) continue;
            cfg = row;
            break;
        }
    }
    // Also covers a missing avatarComponent, because cfg is set only when there is one; the code
    // below relies on that.
    if (!cfg) {
        Object().SetActive(false);
        return;
    }
    const int owned = avatarComponent->GetOwendCount(type);
    // Guards the division against a count of 0. With 3 owned of 5 the bar stands at 3 / 5 = 0.6;
    // with 7 of 5 it is capped at 1 while the text still reads 7/5.
    const int needed = std::max(1, cfg->Count());
    completed_Text->SetText(std::to_string(owned) + "/" + std::to_string(cfg->Count()));
    framework::TextConfig::SetParam(des_text.TryGet(), {"count", std::to_string(cfg->Count())});
    framework::TextConfig::SetTextTerm(des_text.TryGet(), cfg->Des_keys(), cfg->Des());
    slider->SetValueWithoutNotify(std::min(1.0f, static_cast<float>(owned) / needed));
    const bool ready = avatarComponent->CanFinishTask(cfg->id());
    enable_obj->SetActive(ready);
    disable_obj->SetActive(!ready);
    // Reward type 0 is a sum and gets the shortened number form; other types are item counts, so 2
    // is shown as x2.
    reward_Text->SetText(cfg->RewardType() != 0
                             ? "x" + std::to_string(static_cast<int64_t>(cfg->Num()))
                             : framework::Extend::NumberToString(cfg->Num(), false));
    // Brings the card back if an earlier update had hidden it.
    Object().SetActive(true);
}

void AvatarTaskView::OnGetReward(vocabulary::AvatarType avatarType) {
    if (avatarType == type) UpdateView();
}

void AvatarTaskView::OnAddAvatar(std::shared_ptr<shop::AvatarData> data) {
    // The hundreds of a uid hold the skin type: 203 / 100 is 2, which is Floor. A new skin of
    // another type cannot change this task's count.
    if (data && data->uid / 100 == static_cast<int>(type)) UpdateView();
}

void AvatarTaskView::OnClickBtn() {
    // The card is not redrawn here; that happens when OnGetReward arrives for its type.
    if (cfg && avatarComponent) avatarComponent->GetReward(cfg->id());
}

void DIY_ShopView::Describe(engine::Type<DIY_ShopView>& type) {
    type.Base<ui::View>();
    type.Field("type", &DIY_ShopView::type);
    type.Field("grid", &DIY_ShopView::grid);
    type.Field("taskParent", &DIY_ShopView::taskParent);
    type.Field("taskTemplate", &DIY_ShopView::taskTemplate);
    type.Inject(&DIY_ShopView::avatarComponent);
    type.Inject(&DIY_ShopView::stateModel);
    type.Inject(&DIY_ShopView::rewardComponent);
    type.Listen(vocabulary::AvatarEvent::OnAddAvatar, &DIY_ShopView::OnEvent);
    type.Listen(vocabulary::AvatarEvent::OnAvatarChanage, &DIY_ShopView::OnAvatarChanage);
}

void DIY_ShopView::OnCreate() {
    View::OnCreate();
    // Null when the page sits in no window; UpdateView then highlights no skins.
    ui_parent = Object().GetComponentInParent<ui::UIWindow>();
    engine::SceneObject* task =
        engine::Runtime::Current().Loader().Instantiate(taskTemplate, taskParent.TryGet());
    if (auto* view = task ? task->GetComponent<AvatarTaskView>() : nullptr) {
        // The template does not know which page it serves, so the type is set after creation and
        // the card updated again to pick a task of that type.
        view->type = type;
        view->UpdateView();
    }
}

void DIY_ShopView::OnEnable() {
    View::OnEnable();
    UpdateView();
}

void DIY_ShopView::UpdateView() {
    if (!avatarComponent) return;
    auto current = avatarComponent->GetCurrentAvatar(type);
    const auto list = avatarComponent->GetListAvatar(type);
    const std::vector<int>* ids = nullptr;
    // The pointer form of any_cast gives null instead of throwing when the window was opened
    // without data or with data of another type. The result points into ViewData, so it is used
    // within this call and not kept.
    if (ui_parent) ids = std::any_cast<std::vector<int>>(&ui_parent->ViewData);
    // Forgotten before the grid is refilled, since an item may now show a different skin. It stays
    // null if no listed skin is the current one.
    currentItem = nullptr;
    UpdateGird(*grid, static_cast<int>(list.size()), [&](int i, engine::SceneObject& object) {
        auto* item = object.GetComponent<DIY_ShopItemView>();
        if (!item) return;
        item->SetData(
            list[i],
            [this](std::shared_ptr<shop::AvatarData> data) { OnClickSet(std::move(data)); },
            [this](std::shared_ptr<shop::AvatarData> data) { OnClickBuy(std::move(data)); });
        // Compares the objects themselves, not their uids, so the current skin has to be the same
        // object as its entry in the list.
        const bool selected = list[i] == current;
        item->SetSelect(selected);
        if (selected) currentItem = item;
        item->SetEffect(ids && std::find(ids->begin(), ids->end(), list[i]->uid) != ids->end());
    });
}

// Gives null for a position outside the grid or a child without an item view, so callers test the
// result instead of the range.
DIY_ShopItemView* DIY_ShopView::ItemAt(int position) const {
    const auto& children = grid->Children();
    if (position < 0 || position >= static_cast<int>(children.size())) return nullptr;
    return children[position]->GetComponent<DIY_ShopItemView>();
}

void DIY_ShopView::OnEvent(std::shared_ptr<shop::AvatarData> data) {
    if (!data || data->Type() != type) return;
    // IDs start at 1 and positions at 0: the skin with ID 4 is the child at 3. This holds while
    // the list is ordered by ID without gaps.
    if (DIY_ShopItemView* item = ItemAt(data->ID() - 1)) item->UpdateView();
}

// Touches just two items, the one that loses the mark and the one that gains it, so the grid is
// not rebuilt. The old one has to be unmarked before currentItem is overwritten.
void DIY_ShopView::OnAvatarChanage(std::shared_ptr<shop::AvatarData> data) {
    if (!data || data->Type() != type) return;
    if (currentItem) currentItem->SetSelect(false);
    currentItem = ItemAt(data->ID() - 1);
    if (currentItem) currentItem->SetSelect(true);
}

void DIY_ShopView::OnClickSet(std::shared_ptr<shop::AvatarData> data) {
    if (!data) return;
    shop::Track("FunctionBtn", {{"Type", "Skin"},
                                {"Data", AvatarTypeName(type) + ":" + std::to_string(data->ID())}});
    // Clicks on skins not yet owned are tracked but select nothing. The mark does not move here
    // but in OnAvatarChanage.
    if (data->state.Value() == State::Owned && avatarComponent)
        avatarComponent->SelectAvatar(data->uid);
}

void DIY_ShopView::OnClickBuy(std::shared_ptr<shop::AvatarData> data) {
    // Tested against the live state at the click, so a second click on a skin that has become
    // owned is not charged.
    if (!data || data->state.Value() != State::UnLock || !stateModel) return;
    auto info = data->Vo();
    if (!info) return;
    const std::string skin = SkinCode(*data);
    switch (static_cast<BuyType>(info->BuyType())) {
        case BuyType::Money:
            // Payment comes first, and a refusal ends the purchase before the skin is added or
            // anything is tracked. The diamond case follows the same order.
            if (!stateModel->MinusMoney(info->Price())) return;
            AddAvatar(*data);
            shop::Track("SkinsOutput", {{"Type", skin}, {"Way", "金币"}});
            return;
        case BuyType::Diamond:
            if (!stateModel->MinusDiamond(static_cast<int64_t>(info->Price()))) return;
            AddAvatar(*data);
            shop::Track("SkinsOutput", {{"Type", skin}, {"Way", "钻石"}});
            shop::Track("DiamondUsed", {{"Type", "Skins:" + skin}, {"Count", info->Price()}});
            return;
        case BuyType::Video:
            AddAvatar(*data);
            shop::Track("SkinsOutput", {{"Type", skin}, {"Way", "视频"}});
            return;
    }
}

void DIY_ShopView::AddAvatar(const shop::AvatarData& data) {
    if (data.state.Value() != State::UnLock || !rewardComponent) return;
    // The skin goes through the reward component, with its uid in the place of an amount. Its
    // state is not changed here; the item is redrawn when OnAddAvatar arrives.
    rewardComponent->AddReward(shop::RewardData::Make(vocabulary::RewardType::Avatar, data.uid,
                                                      shop::RewardSource::AvatarShop));
}

}  // namespace windows
