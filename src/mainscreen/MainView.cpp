/*
 * Keeps the main window's sound, music, sign-in entry, hints and bottom bar in step with the
 * shop's components. The handlers take nothing from the event that calls them: they read the
 * injected components afresh, so repeated or merged events do no harm. Two kinds of subscription
 * are in use. Those made in Describe need no code to end them here, while OnChange handlers are
 * added by hand under this as their key and must be removed by the same key in OnDestroy. The
 * daily box has no event and is polled on a repeating timer.
 */
#include "mainscreen/MainView.h"

#include "engine/types/Fields.h"

#include "ui/audio/AudioManager.h"
#include "ui/window/UIManager.h"

#include "framework/util/Extend.h"

#include "vocabulary/Events.h"
#include "vocabulary/ScreenState.h"

#include "framework/core/GameSetting.h"

namespace mainscreen {
namespace {

using vocabulary::BuffType;
using vocabulary::ScreenState;
using vocabulary::WindowType;

constexpr float kDailyBoxCheckSeconds = 0.5f;
constexpr int kSigninDays = 7;
constexpr int kThreeDays = 3;

}  // namespace

void MainView::Describe(engine::Type<MainView>& type) {
    type.Base<ui::UIWindow>();
    type.Field("signinEntry", &MainView::signinEntry, engine::Optional);
    type.Field("sprites", &MainView::sprites, engine::Optional);
    type.Inject(&MainView::stateModel);
    type.Inject(&MainView::ShopComponent);
    type.Inject(&MainView::BuffComponent);
    type.Inject(&MainView::signinComponent);
    type.Listen(vocabulary::SigninEvent::OnSignined, &MainView::UpdateSigninEntry);
    type.Listen(vocabulary::SigninEvent::OnThreeDaySignined, &MainView::UpdateSigninEntry);
    type.Listen(vocabulary::GameStateEvent::OnNewDay, &MainView::UpdateSigninEntry, -1);
    type.Listen(vocabulary::GameEvent::OnLinkGameClose, &MainView::PlayBgm);
    // PlayBgm is run for the whole BuffEvent family and asks HasBuff itself, so it need not know
    // which buff event came.
    type.ListenAll<vocabulary::BuffEvent>(&MainView::PlayBgm);
    type.Method("UpdateSigninEntry", &MainView::UpdateSigninEntry);
}

void MainView::OnCreate() {
    UIWindow::OnCreate();
    if (!stateModel) return;
    // The new value is ignored because UpdateAudio reads both switches. The second argument is the
    // key that OnDestroy hands to Remove.
    stateModel->bgmState.OnChange.Add([this](const bool&) { UpdateAudio(); }, this);
    stateModel->clipState.OnChange.Add([this](const bool&) { UpdateAudio(); }, this);
}

void MainView::OnStart() {
    UIWindow::OnStart();
    // The OnChange handlers cover later changes; this call applies the switches as they stand when
    // the window starts.
    UpdateAudio();
    UpdateSigninEntry();
}

void MainView::OnDestroy() {
    if (stateModel) {
        // The handlers capture a bare this and stateModel is not owned by the window, so they have
        // to be gone before the window is.
        stateModel->bgmState.OnChange.Remove(this);
        stateModel->clipState.OnChange.Remove(this);
    }
    UIWindow::OnDestroy();
}

// Sound is switched off by volume 0 alone. PlayBgm does not look at bgmState, so it may change the
// track while the music is muted.
void MainView::UpdateAudio() {
    ui::AudioManager* audio = ui::AudioManager::Instance();
    if (!audio || !stateModel) return;
    audio->SetBgmVolume(stateModel->bgmState.Value() ? 1.0f : 0.0f);
    audio->SetClipVolume(stateModel->clipState.Value() ? 1.0f : 0.0f);
}

void MainView::UpdateSigninEntry() {
    if (!signinEntry || !signinComponent) return;
    const shop::SigninComponent& signin = *signinComponent;
    // The entry stays until both counts are full. With 7 sign-ins and 2 three-day ones, 7 < 7
    // fails but 2 < 3 holds, so it still shows; at 7 and 3 it goes.
    const bool show =
        signin.SignidedCount.Value() < kSigninDays || signin.threeDaySigninded.Value() < kThreeDays;
    signinEntry->Object().SetActive(show);
    // Both sprites are needed: index 0 for a sign-in that is due now, index 1 for nothing due.
    // With a shorter list the entry keeps the picture it has.
    if (!show || sprites.size() < 2) return;
    const bool due = signin.IsThreeDayNeedSignin() || signin.NeedSignin();
    signinEntry->SetSprite(sprites[due ? 0 : 1]);
}

void MainView::PlayBgm() {
    // Buff events during the link game must not replace its music. OnLinkGameClose leads here too,
    // and the track is then picked from the buff state of that moment, provided linkGamePlaying
    // has been cleared by then.
    if (ScreenState::Current().linkGamePlaying || !BuffComponent) return;
    ui::AudioManager::PlayBGM(BuffComponent->HasBuff(BuffType::SpeedMultiplied)
                                  ? ui::AudioManager::BGM::Charm
                                  : ui::AudioManager::BGM::Normal);
}

void MainViewTips::Describe(engine::Type<MainViewTips>& type) {
    type.Base<framework::GameBehaviour>();
    type.Field("state_obj", &MainViewTips::state_obj);
    type.Field("offLine_obj", &MainViewTips::offLine_obj);
    type.Inject(&MainViewTips::state);
    type.Inject(&MainViewTips::StoreComponent);
    type.Inject(&MainViewTips::ShopComponent);
    type.Inject(&MainViewTips::RewardComponent);
    type.Listen(vocabulary::GameEvent::OnShelfSlotUpdate, &MainViewTips::UpdateView);
    // A guide step that starts or ends hides or shows the hint as well.
    type.Listen(vocabulary::GuideEvent::OnGuideStart, &MainViewTips::UpdateView, -1);
    type.Listen(vocabulary::GuideEvent::OnGuideEnd, &MainViewTips::UpdateView, -1);
}

void MainViewTips::OnStart() {
    GameBehaviour::OnStart();
    if (RewardComponent)
        RewardComponent->OffLineReward.OnChange.Add([this](const double&) { UpdateOffLineObj(); },
                                                    this);
    // Records that OnStart has run, so that OnDestroy takes back the OffLineReward handler only if
    // OnStart had its chance to add it.
    started_ = true;
    UpdateView();
    UpdateOffLineObj();
}

void MainViewTips::OnDestroy() {
    if (RewardComponent && started_) RewardComponent->OffLineReward.OnChange.Remove(this);
    GameBehaviour::OnDestroy();
}

void MainViewTips::UpdateView() {
    if (!state_obj || !ShopComponent) return;
    // A single snack on sale, a running guide or the debug setting is enough to hide the hint.
    state_obj->SetActive(ShopComponent->GetSellingElements().empty() &&
                         !ScreenState::Current().guiding && !framework::GameSetting::isDebug());
}

void MainViewTips::UpdateOffLineObj() {
    if (!offLine_obj || !RewardComponent) return;
    const double amount = RewardComponent->OffLineReward.Value();
    // The badge shows for amounts above 0. The text is rewritten even when the amount is 0 and the
    // badge has just been hidden.
    offLine_obj->SetActive(amount > 0);
    if (auto* label = offLine_obj->GetComponentInChildren<engine::Text>(true))
        label->SetText(framework::Extend::NumberToString(amount, false));
}

void ButtomGroup::Describe(engine::Type<ButtomGroup>& type) {
    type.Base<framework::GameBehaviour>();
    type.Field("obj", &ButtomGroup::obj);
    type.Field("shop_new_tag", &ButtomGroup::shop_new_tag, engine::Optional);
    type.Field("daily_box", &ButtomGroup::daily_box);
    type.Inject(&ButtomGroup::competitorComponent);
    type.Inject(&ButtomGroup::StoreComponent);
    type.Listen(vocabulary::ShopEvent::OnShopLevelUp, &ButtomGroup::UpdateShopTag);
    type.Listen(vocabulary::GameEvent::OnElementMaxLevelUpdate, &ButtomGroup::UpdateShopTag);
    type.Listen(vocabulary::GameEvent::OnLinkGameStart, &ButtomGroup::OnLinkGameStart);
    type.Listen(vocabulary::GameEvent::OnLinkGameClose, &ButtomGroup::OnLinkGameClose);
    type.Method("OnClickDailyBox", &ButtomGroup::OnClickDailyBox);
}

void ButtomGroup::OnEnable() {
    GameBehaviour::OnEnable();
    UpdateShopTag();
    // CheckDailyBox returns false on every path, so finding a reward makes no difference to what
    // the repeater is told.
    DoRepet([this] { return CheckDailyBox(); }, 0, kDailyBoxCheckSeconds);
}

bool ButtomGroup::CheckDailyBox() {
    if (!competitorComponent || !daily_box) return false;
    auto reward = competitorComponent->GetFirstCanTakeReward();
    // earningReward holds the last reward the box was shown for, compared by pointer and not by
    // content. A reward found while another window is in front is not recorded, so a later check
    // can still show it once the main window is back.
    if (reward && reward != earningReward &&
        ui::UIManager::CurrentWindowType() == WindowType::Main) {
        earningReward = reward;
        daily_box->SetActive(true);
    }
    return false;
}

void ButtomGroup::UpdateShopTag() {
    if (shop_new_tag && StoreComponent) shop_new_tag->SetActive(StoreComponent->CanLevelUp());
}

void ButtomGroup::OnLinkGameStart() {
    if (obj) obj->SetActive(false);
}

void ButtomGroup::OnLinkGameClose() {
    if (obj) obj->SetActive(true);
}

void ButtomGroup::OnClickDailyBox() {
    // earningReward stays set, so the next check does not bring the box back for the same reward;
    // a different one is needed.
    if (daily_box) daily_box->SetActive(false);
    if (ui::UIManager* manager = ui::UIManager::Instance())
        manager->ShowView(WindowType::DailyPaper);
}

}  // namespace mainscreen
