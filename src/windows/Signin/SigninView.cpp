/*
 * Shows the sign-in calendar and takes the day's gift. SigninView collects the day items once in
 * OnCreate, and UpdateView hands each its config row and its state from SigninComponent. A tap on
 * the button only plays an effect and calls Signin; the redraw comes from the subscription to
 * SignidedCount, which is held while the window is enabled. Closing is refused as long as
 * NeedSignin is true.
 */
#include "windows/Signin/SigninView.h"

#include "engine/types/Fields.h"

#include "ui/config/Configs.h"

#include "framework/config/Config.h"
#include "framework/config/TextConfig.h"
#include "framework/util/Extend.h"

namespace windows {
namespace {

using vocabulary::SigninRewardType;

std::shared_ptr<GameConfig::SigninCfg> Days() {
    return framework::ConfigManager::Instance().GetConfig<GameConfig::SigninCfg>();
}

constexpr int kLastDay = shop::SigninComponent::kDays;

}  // namespace

void SigninItemView::Describe(engine::Type<SigninItemView>& type) {
    type.Base<framework::GameBehaviour>();
    type.Field("title_text", &SigninItemView::title_text);
    type.Field("value_text", &SigninItemView::value_text);
    type.Field("value_text2", &SigninItemView::value_text2, engine::Optional);
    type.Field("icon_image", &SigninItemView::icon_image);
    type.Field("icon_image2", &SigninItemView::icon_image2, engine::Optional);
    type.Field("mark_image", &SigninItemView::mark_image);
    type.Field("mask_image", &SigninItemView::mask_image);
    type.Field("icon_dic", &SigninItemView::icon_dic);
    type.Field("effect", &SigninItemView::effect, engine::Optional);
    type.Field("finger_obj", &SigninItemView::finger_obj, engine::Optional);
}

// Boots are counted in hours, so 2 reads "x2h", while 20 diamonds read "x20". Other types get a
// bare "x"; avatars do not come through here, as SetReward labels them itself.
std::string SigninItemView::GetValueText(SigninRewardType type, int value) {
    switch (type) {
        case SigninRewardType::Boots:
            return "x" + std::to_string(value) + "h";
        case SigninRewardType::Diamond:
        case SigninRewardType::Box:
            return "x" + std::to_string(value);
        default:
            return "x";
    }
}

void SigninItemView::SetReward(engine::Image* icon, engine::Text* label, int type, int value) {
    if (!icon || !label) return;
    const auto kind = static_cast<SigninRewardType>(type);
    // For an avatar the value is its id, not an amount. It selects the sprite, and the label is
    // fixed at "x1" so that the id is not shown as a quantity.
    if (kind == SigninRewardType::Avatar) {
        ui::SpriteConfig::Instance()->SetAvatarSprite(icon, value);
        label->SetText("x1");
        return;
    }
    // The reward type is the index into icon_dic. A type outside the list, or an empty slot, keeps
    // the sprite already there, but the label is still set.
    if (type >= 0 && type < static_cast<int>(icon_dic.size()) && icon_dic[type]) {
        icon->SetSprite(icon_dic[type]);
    }
    label->SetText(GetValueText(kind, value));
}

void SigninItemView::SetData(const GameConfig::Signin& row, int theDay, int curDay,
                             bool canSignin) {
    framework::TextConfig::SetTextTerm(title_text.TryGet(), "UI/Day",
                                       std::vector<std::string>{"day", std::to_string(theDay)});
    // With curDay 3 and a gift due, days 1 and 2 are marked as taken, day 3 gets the effect and
    // the finger, and later days stay plain. When canSignin is false no day is highlighted.
    const bool today = canSignin && curDay == theDay;
    if (effect) effect->SetActive(today);
    if (finger_obj) finger_obj->SetActive(today);
    day = theDay;
    const bool taken = theDay < curDay;
    mask_image->Object().SetActive(taken);
    mark_image->Object().SetActive(taken);
    SetReward(icon_image.TryGet(), value_text.TryGet(), row.type(), row.value());
    // Only the last day has a second reward. Its icon and label are optional fields, and SetReward
    // returns at once if either is missing.
    if (theDay == kLastDay)
        SetReward(icon_image2.TryGet(), value_text2.TryGet(), row.type2(), row.value2());
}

void SigninItemView::OnPointerClick(engine::PointerEvent&) {
    if (onClick) onClick();
}

void SigninView::Describe(engine::Type<SigninView>& type) {
    type.Base<ui::UIWindow>();
    type.Field("items_root", &SigninView::items_root);
    type.Field("des_text", &SigninView::des_text);
    type.Field("signin_btn", &SigninView::signin_btn);
    type.Field("close_btn", &SigninView::close_btn);
    type.Inject(&SigninView::signinComponent);
    type.Method("OnClickBtn", &SigninView::OnClickBtn);
}

void SigninView::OnCreate() {
    UIWindow::OnCreate();
    // The order of the children decides the day: the first one with a SigninItemView is day 1.
    // Children without that component are skipped and take up no day.
    for (engine::SceneObject* child : items_root->Children()) {
        if (auto* item = child->GetComponent<SigninItemView>()) items.emplace_back(item);
    }
    signin_btn->onClick.AddListener([this] { OnClickBtn(); });
    close_btn->onClick.AddListener([this] { Close(); });
}

void SigninView::OnEnable() {
    UIWindow::OnEnable();
    // The window itself is the key of the subscription, so OnDisable can remove exactly this one.
    // Left in place, it would keep redrawing a disabled window and be added again at the next
    // enable.
    if (signinComponent)
        signinComponent->SignidedCount.OnChange.Add([this](const int&) { UpdateView(); }, this);
}

void SigninView::OnDisable() {
    if (signinComponent) signinComponent->SignidedCount.OnChange.Remove(this);
    UIWindow::OnDisable();
}

void SigninView::RefreshView() {
    UIWindow::RefreshView();
    UpdateView();
}

void SigninView::UpdateView() {
    if (!signinComponent) return;
    auto days = Days();
    // With all seven days taken there is nothing left to sign: the window only says so.
    const bool signed_ = !signinComponent->NeedSignin();
    for (size_t i = 0; i < items.size(); ++i) {
        const int d = static_cast<int>(i) + 1;
        auto row = days ? days->Get(d) : nullptr;
        // A day without a config row leaves its item as it was.
        if (row && items[i]) items[i]->SetData(*row, d, signinComponent->CurSigninDay(), !signed_);
    }
    // The sign button and the close button are never shown together, in line with Close, which
    // refuses while a gift is due.
    signin_btn->Object().SetActive(!signed_);
    des_text->SetActive(signed_);
    close_btn->Object().SetActive(signed_);
}

void SigninView::OnClickBtn() {
    if (!signinComponent) return;
    // The number of days taken is also the index of today's item: with two taken, items[2] is day
    // 3. It is read before Signin, which may move the count on. Outside the list only the effect
    // is skipped.
    const int today = signinComponent->SignidedCount;
    if (today >= 0 && today < static_cast<int>(items.size()) && items[today]) {
        if (engine::SceneObject* shine = ui::EffectConfig::PlayEffect(
                ui::EffectConfig::EffectAsset::SigninEffect, &Object())) {
            shine->Transform().SetPosition(items[today]->Object().Transform().Position());
        }
    }
    signinComponent->Signin();
}

// Until today's gift is taken the window stays.
void SigninView::Close() {
    // Without the component there is no gift to wait for, so the window can close.
    if (signinComponent && signinComponent->NeedSignin()) return;
    UIWindow::Close();
}

// A tap beside the window goes through Close and so obeys the same condition as the close button.
void SigninView::OnClickMask() { Close(); }

void SigninViewCtrl::Describe(engine::Type<SigninViewCtrl>& type) { type.Base<ui::UIController>(); }

}  // namespace windows
