/*
 * Compares the player's shop with a rival's, lists the rival's rewards and lets the player beat
 * the current rival by tapping out coins. CurCompetitor is the rival on the page and Current() the
 * one still to be beaten; much of the logic turns on whether their shop levels match. UpdateView
 * resets the page and starts StartAnim, which ends in UpdateBtns: that either offers the coin
 * tapping or brings back the OK button and the arrows. The spawner's final volley calls
 * NextCompetitor and refreshes the buttons. A separate controller opens the window when a day
 * ends.
 */
#include "windows/DailyPaper/DailyPaperView.h"

#include "engine/types/Fields.h"
#include "mainscreen/guide/GuideView.h"

#include "ui/audio/AudioManager.h"
#include "ui/config/Configs.h"
#include "ui/window/WindowParts.h"

#include "framework/config/Config.h"
#include "framework/config/TextConfig.h"
#include "framework/util/Extend.h"
#include "framework/util/Extensions.h"

#include "vocabulary/ScreenState.h"

#include "engine/Runtime.h"
#include "engine/tween/Tweens.h"

#include <algorithm>

namespace windows {
namespace {

using framework::Extend::NumberToString;

// Bounds of rate2, the part of the daily earning that the ad button offers.
constexpr float kMinRate = 0.1f;
constexpr float kMaxRate = 0.5f;
// Distance of each button from the centre: OK at -150 and the ad button at 150 stand 300 apart.
constexpr float kButtonsApart = 150.0f;
constexpr float kPunch = 0.2f;

std::shared_ptr<GameConfig::CompetitorDefCfg> Rivals() {
    return framework::ConfigManager::Instance().GetConfig<GameConfig::CompetitorDefCfg>();
}

// A value that has no BigInt form counts as 0.
engine::BigInt ToBig(double value) {
    return engine::BigInt::FromDouble(value).value_or(engine::BigInt(0));
}

void SetLocalX(engine::SceneObject& object, float x) {
    engine::Transform& pose = object.Transform();
    glm::vec3 at = pose.LocalPosition();
    at.x = x;
    pose.SetLocalPosition(at);
}

}  // namespace

void DailyPaperRewardItem::Describe(engine::Type<DailyPaperRewardItem>& type) {
    type.Base<ui::View>();
    type.Field("snack_img", &DailyPaperRewardItem::snack_img);
    type.Field("totleEarning_lab", &DailyPaperRewardItem::totleEarning_lab);
    type.Field("needLv_lab", &DailyPaperRewardItem::needLv_lab);
    type.Field("stateObjs", &DailyPaperRewardItem::stateObjs);
    type.Field("finger_obj", &DailyPaperRewardItem::finger_obj);
    type.Field("box_sprite", &DailyPaperRewardItem::box_sprite);
    type.Inject(&DailyPaperRewardItem::shopComponent);
    type.Inject(&DailyPaperRewardItem::competitorComponent);
}

// Shows one of three state objects: 0 for a reward already given, 1 for one that can be taken now,
// 2 for the rest. Without a competitorComponent a reward not yet given falls into state 2.
void DailyPaperRewardItem::SetData(const GameConfig::EarningReward& row, bool isGet,
                                   std::function<void()> click) {
    onClick = std::move(click);
    totleEarning_lab->SetText(NumberToString(row.TotleEarning(), false));
    needLv_lab->SetParameter("level", std::to_string(row.NeedMaxSnackLv()));
    // Everything is switched off first, so an entry that is filled again keeps nothing of its
    // former state.
    for (const auto& state : stateObjs) {
        if (state) state->SetActive(false);
    }
    finger_obj->SetActive(false);
    // The box is the default picture; only a reward already given replaces it with its snack.
    snack_img->SetSprite(box_sprite);
    auto show = [this](size_t index) {
        if (index < stateObjs.size() && stateObjs[index]) stateObjs[index]->SetActive(true);
    };
    if (isGet) {
        show(0);
        ui::SpriteConfig::Instance()->SetElementSprite(row.SnackID(), snack_img.TryGet(), {});
    } else if (competitorComponent && competitorComponent->CanTakeReward(row.id())) {
        show(1);
        // The entry's own finger stays away while a guide is running.
        finger_obj->SetActive(!vocabulary::ScreenState::Current().guiding);
    } else {
        show(2);
    }
    ui::GreySpriteToggle::SetValue(snack_img->Object(), isGet);
}

// The tap is passed on in every state; the state shown does not filter it.
void DailyPaperRewardItem::OnPointerClick(engine::PointerEvent&) {
    if (onClick) onClick();
}

void DailyPaperView::Describe(engine::Type<DailyPaperView>& type) {
    type.Base<ui::UIWindow>();
    type.Field("day_lab", &DailyPaperView::day_lab);
    type.Field("my_earning", &DailyPaperView::my_earning);
    type.Field("other_earning", &DailyPaperView::other_earning);
    type.Field("itemRoot", &DailyPaperView::itemRoot);
    type.Field("myShopIcon", &DailyPaperView::myShopIcon);
    type.Field("otherShopIcon", &DailyPaperView::otherShopIcon);
    type.Field("otherShopIcon2", &DailyPaperView::otherShopIcon2);
    type.Field("myCustomersRoot", &DailyPaperView::myCustomersRoot);
    type.Field("otherCustomersRoot", &DailyPaperView::otherCustomersRoot);
    type.Field("myHeads", &DailyPaperView::myHeads);
    type.Field("otherHeads", &DailyPaperView::otherHeads);
    type.Field("okBtn", &DailyPaperView::okBtn);
    type.Field("adBtn", &DailyPaperView::adBtn);
    type.Field("leftBtn", &DailyPaperView::leftBtn);
    type.Field("rightBtn", &DailyPaperView::rightBtn);
    type.Field("double_lab", &DailyPaperView::double_lab);
    type.Field("effect", &DailyPaperView::effect);
    type.Field("finger_obj", &DailyPaperView::finger_obj);
    type.Field("arrow_obj", &DailyPaperView::arrow_obj);
    type.Field("coinSpawner", &DailyPaperView::coinSpawner);
    type.Field("myShopSprites", &DailyPaperView::myShopSprites, engine::Optional);
    type.Field("otherShopSprites", &DailyPaperView::otherShopSprites, engine::Optional);
    type.Inject(&DailyPaperView::shopComponent);
    type.Inject(&DailyPaperView::rewardComponent);
    type.Inject(&DailyPaperView::stateModel);
    type.Inject(&DailyPaperView::gameModel);
    type.Inject(&DailyPaperView::competitorComponent);
    type.Method("OnClickADBtn", &DailyPaperView::OnClickADBtn);
    type.Method("OnClickLeftArrow", &DailyPaperView::OnClickLeftArrow);
    type.Method("OnClickRigthArrow", &DailyPaperView::OnClickRigthArrow);
}

void DailyPaperView::OnCreate() {
    UIWindow::OnCreate();
    okBtn->onClick.AddListener([this] { Close(); });
    adBtn->onClick.AddListener([this] { OnClickADBtn(); });
    leftBtn->onClick.AddListener([this] { OnClickLeftArrow(); });
    rightBtn->onClick.AddListener([this] { OnClickRigthArrow(); });
    coinSpawner->OnSpawnStart.AddListener([this](int volley) { OnSpawnStart(volley); });
    coinSpawner->OnFirstCoinDestory.AddListener([this](int volley) { OnFirstCoin(volley); });
    coinSpawner->OnLastCoinDestory.AddListener([this](int volley) { OnLastCoin(volley); });
}

std::shared_ptr<GameConfig::CompetitorDef> DailyPaperView::Current() const {
    return competitorComponent ? competitorComponent->CurCompetitor.Value() : nullptr;
}

// Compares shop levels, not pointers or ids. A true result also proves that competitorComponent is
// set, since Current() is null without it; callers rely on this when they test OnCurrentRival
// first and then use the component.
bool DailyPaperView::OnCurrentRival() const {
    auto current = Current();
    return CurCompetitor && current && CurCompetitor->ShopLevel() == current->ShopLevel();
}

void DailyPaperView::OnShow() {
    UIWindow::OnShow();
    // The ad offer is open only if the window was shown with data, and it is closed again by the
    // first tap on the ad button.
    canGetInvestment = ViewData.has_value();
    // Rolled once per showing, so paging through rivals or refreshing does not change the rate. A
    // daily earning of 1000 at a rate of 0.25 offers 250.
    rate2 = engine::Runtime::Current().Rng().Range(kMinRate, kMaxRate);
    CurCompetitor = Current();
    // With no current rival the page falls back to the first row. Its rewards are then listed, but
    // StartAnim returns at once because Current() is still null.
    if (!CurCompetitor) {
        auto rivals = Rivals();
        CurCompetitor = rivals ? rivals->At(0) : nullptr;
    }
    UpdateView();
    // The first paper explains itself.
    if (mainscreen::GuideView* guide = mainscreen::GuideView::Instance()) {
        guide->StartGuide(vocabulary::GuideStep::DailyPaperGuide);
    }
}

void DailyPaperView::RefreshView() {
    UIWindow::RefreshView();
    UpdateBtns();
}

void DailyPaperView::UpdateView() {
    // Switching the spawner off also means that its next activation runs OnEnable and counts
    // volleys from 1 again.
    coinSpawner->Object().SetActive(false);
    finger_obj->SetActive(false);
    arrow_obj->SetActive(false);
    otherShopIcon2->Object().SetActive(false);
    UpdateReward();
    // A StartAnim left over from the previous rival would go on writing to the same labels and
    // icons, so it is stopped before the new one starts.
    StopAllRoutines();
    StartRoutine(StartAnim());
}

// The money label is written even when no rival is set; the reward entries are then left as they
// are.
void DailyPaperView::UpdateReward() {
    if (stateModel) my_earning->SetText(NumberToString(stateModel->TotleMoney.Value(), false));
    if (!CurCompetitor || !competitorComponent) return;
    const auto rewards = competitorComponent->GetRewards(CurCompetitor->ShopLevel());
    UpdateGird(*itemRoot, static_cast<int>(rewards.size()),
               [this, &rewards](int i, engine::SceneObject& child) {
                   auto* item = child.GetComponent<DailyPaperRewardItem>();
                   if (!item) return;
                   // Reward1 to Reward3, so that each entry can be told apart.
                   child.SetName("Reward" + std::to_string(i + 1));
                   // Must come before SetData, which asks the component whether the reward can be
                   // taken.
                   if (!item->competitorComponent) item->competitorComponent = competitorComponent;
                   // rewards is a local list that is gone by the time of a tap, so the click keeps
                   // only the id. Taking a reward may be the last thing needed to move on, hence
                   // the check after GiveReward.
                   const int id = rewards[i]->id();
                   item->SetData(*rewards[i], competitorComponent->DidRewardGive(id), [this, id] {
                       competitorComponent->GiveReward(id);
                       CheckChangeCompetitro();
                   });
               });
}

// Settles which controls the page ends with. It also runs on every RefreshView, so the rewards are
// brought up to date first.
void DailyPaperView::UpdateBtns() {
    UpdateReward();
    if (OnCurrentRival() && competitorComponent->CanChangeCompetitro()) {
        // The rival must be beaten with the coins first. The coins come with the hidden button,
        // also when the shop's total reached the rival's only after the rewards were taken:
        // a paper with neither would leave the player nothing to tap.
        okBtn->Object().SetActive(false);
        arrow_obj->SetActive(false);
        CheckChangeCompetitro();
        return;
    }
    okBtn->Object().SetActive(true);
    arrow_obj->SetActive(true);
    // Only the current rival's page carries the offer; the pages of other rivals show OK alone.
    // The amount is worked out anew from the daily earning each time.
    if (canGetInvestment && OnCurrentRival() && shopComponent) {
        reward = shopComponent->DaliyEarning.Value() * rate2;
        ShowAdBtn();
    }
}

void DailyPaperView::ShowAdBtn() {
    // With nothing to offer, OK keeps its place and the ad button is not shown.
    if (reward <= 0) return;
    SetLocalX(okBtn->Object(), -kButtonsApart);
    engine::Transform& ad = adBtn->Object().Transform();
    const glm::vec3 ok = okBtn->Object().Transform().LocalPosition();
    // Takes height and depth from OK, so the two buttons stay in one row.
    ad.SetLocalPosition({kButtonsApart, ok.y, ok.z});
    adBtn->Object().SetActive(true);
    double_lab->SetText("+" + NumberToString(reward, false));
}

void DailyPaperView::OnClickADBtn() {
    // Cleared before the reward is added, so that an UpdateBtns that follows cannot bring the
    // offer back. The amount paid is the one ShowAdBtn wrote on the button.
    canGetInvestment = false;
    adBtn->Object().SetActive(false);
    SetLocalX(okBtn->Object(), 0.0f);
    if (rewardComponent) {
        rewardComponent->AddReward(shop::RewardData::Make(vocabulary::RewardType::Glod, reward,
                                                          shop::RewardSource::DailyPaper));
    }
}

// Paging relies on rival ids running from 1 to the row count without gaps: 1 has no left
// neighbour, and in a table of 5 rows id 5 has no right one. A row that is not found leaves the
// page as it is.
void DailyPaperView::OnClickLeftArrow() {
    if (!CurCompetitor || CurCompetitor->id() == 1) return;
    auto rivals = Rivals();
    if (auto previous = rivals ? rivals->Get(CurCompetitor->id() - 1) : nullptr) {
        CurCompetitor = previous;
        UpdateView();
    }
}

void DailyPaperView::OnClickRigthArrow() {
    auto rivals = Rivals();
    if (!CurCompetitor || !rivals || CurCompetitor->id() == static_cast<int>(rivals->Count())) {
        return;
    }
    if (auto next = rivals->Get(CurCompetitor->id() + 1)) {
        CurCompetitor = next;
        UpdateView();
    }
}

// Offers the coin tapping when the page shows the current rival and the component allows the
// change. Called after a reward is taken, at the end of the animation and from UpdateBtns;
// otherwise it changes nothing.
void DailyPaperView::CheckChangeCompetitro() {
    if (!OnCurrentRival() || !competitorComponent->CanChangeCompetitro()) return;
    finger_obj->SetActive(true);
    coinSpawner->Object().SetActive(true);
}

// The sprite name is the prefix followed by the level, such as the prefix and 3 for level 3. If no
// sprite loads, the image keeps its present picture.
void DailyPaperView::SetShopSprite(engine::Image& image, const std::string& prefix, int level) {
    if (auto sprite = ui::SpriteConfig::Load(prefix + std::to_string(level))) {
        image.SetSprite(sprite);
    }
}

// Puts the page into its beaten state: the rival's picture moves to the second icon and its
// customers leave. The player's icon is one level below the current rival's, so a current rival of
// level 4 gives picture 3; the lowest is 1.
void DailyPaperView::OnWinOtherShop() {
    otherShopIcon2->Object().SetActive(true);
    otherShopIcon2->SetSprite(otherShopIcon->GetSprite());
    otherShopIcon->Object().SetActive(false);
    otherCustomersRoot->SetActive(false);
    auto current = Current();
    SetShopSprite(*myShopIcon, myShopSprites, std::max(1, current ? current->ShopLevel() - 1 : 1));
}

// True when nothing is waiting to be taken, which includes having no current rival. It looks at
// Current(), not at the rival on the page, and a reward that cannot be taken yet does not count as
// waiting.
bool DailyPaperView::IsGetReward() const {
    auto current = Current();
    if (!current || !competitorComponent) return true;
    for (const auto& row : competitorComponent->GetRewards(current->ShopLevel())) {
        if (competitorComponent->CanTakeReward(row->id()) &&
            !competitorComponent->DidRewardGive(row->id())) {
            return false;
        }
    }
    return true;
}

// Splits kFigures customers in proportion to the two totals; the pair always adds up to kFigures.
// If kFigures were 10, totals of 300 and 100 would make a share 40 and give 7 and 3.
std::pair<int, int> DailyPaperView::Shares(const engine::BigInt& mine,
                                           const engine::BigInt& theirs) {
    // A paper of tiny totals still splits: a share is never below one.
    engine::BigInt share = (mine + theirs) / engine::BigInt(kFigures);
    if (share < 1) share = engine::BigInt(1);
    const int64_t figures = (mine / share).ToInt64().value_or(kFigures);
    // The player keeps at least one figure even with a total of 0, while the rival can end with
    // none. The upper bound is needed because the rounded-down share can give too many: 19 against
    // 0 in ten shares of 1 would be 19.
    const int own = static_cast<int>(std::clamp<int64_t>(figures, 1, kFigures));
    return {own, kFigures - own};
}

// Plays the comparison for the rival on the page. Both buttons are hidden at the start and come
// back, if at all, through UpdateBtns at the end, so an animation that is stopped midway leaves
// them hidden for the next one.
engine::Routine DailyPaperView::StartAnim() {
    auto current = Current();
    if (!CurCompetitor || !current || !stateModel) co_return;
    const engine::BigInt mine = shopComponent ? shopComponent->TotleEarning() : engine::BigInt(0);
    const engine::BigInt theirs = ToBig(CurCompetitor->TotleEarning());

    adBtn->Object().SetActive(false);
    okBtn->Object().SetActive(false);
    const glm::vec3 ok = okBtn->Object().Transform().LocalPosition();
    // An earlier ad offer may have pushed OK to the left; this puts it back in the centre.
    okBtn->Object().Transform().SetLocalPosition({0.0f, ok.y, 0.0f});
    if (gameModel) day_lab->SetParameter("day", std::to_string(gameModel->Day.Value()));
    myCustomersRoot->SetActive(false);
    otherCustomersRoot->SetActive(false);
    my_earning->SetText("????");
    other_earning->SetText("????");
    SetShopSprite(*myShopIcon, myShopSprites, std::max(1, current->ShopLevel() - 1));
    SetShopSprite(*otherShopIcon, otherShopSprites, CurCompetitor->ShopLevel());
    otherShopIcon->Object().SetActive(true);

    // A tie counts as a win. The comparison uses TotleEarning, while the player's label shows
    // TotleMoney.
    const bool isWin = mine >= theirs;
    const auto [own, rival] = Shares(mine, theirs);
    auto showHead = [](const std::vector<engine::Ref<engine::SceneObject>>& heads, size_t i,
                       bool on) {
        if (i < heads.size() && heads[i]) heads[i]->SetActive(on);
    };
    // Head 0 is the one for the side that is ahead and head 1 the one for the side behind, so each
    // side shows one of its two.
    showHead(myHeads, 0, isWin);
    showHead(myHeads, 1, !isWin);
    showHead(otherHeads, 0, !isWin);
    showHead(otherHeads, 1, isWin);
    effect->SetActive(false);

    // The current rival and later ones get the full show. A rival of a lower level is already
    // beaten, so its page goes straight to the final picture and plain figures.
    if (CurCompetitor->ShopLevel() >= current->ShopLevel()) {
        framework::TextExtend::PlayRollAnim(*my_earning,
                                            NumberToString(stateModel->TotleMoney.Value(), false));
        framework::TextExtend::PlayRollAnim(*other_earning, NumberToString(theirs, false));
        auto mineAnim = SetCustomerAnim(*myCustomersRoot, own);
        // The player's customers are all in before the rival's start, and the ring around the
        // winner waits for both.
        co_await mineAnim;
        auto theirAnim = SetCustomerAnim(*otherCustomersRoot, rival);
        co_await theirAnim;
        engine::Image& winner = isWin ? *myShopIcon : *otherShopIcon;
        effect->Transform().SetPosition(winner.Object().Transform().Position());
        effect->SetActive(true);
        ui::AudioManager::PlayClip(std::string(isWin ? "哇哦1" : "VO_Uhoh"), 1.0f);
    } else {
        OnWinOtherShop();
        my_earning->SetText(NumberToString(stateModel->TotleMoney.Value(), false));
        other_earning->SetText(NumberToString(theirs, false));
    }
    CheckChangeCompetitro();
    UpdateBtns();
}

// Brings the figures in one per frame. The children are read after UpdateGird has adjusted them
// and are all hidden first; the loop is bound by both the count and the children there are. A
// count of 0 shows an empty root but still plays the sound.
engine::Routine DailyPaperView::SetCustomerAnim(engine::SceneObject& root, int count) {
    root.SetActive(true);
    UpdateGird(root, std::max(0, count), nullptr);
    const std::vector<engine::SceneObject*> figures = root.Children();
    for (engine::SceneObject* figure : figures) figure->SetActive(false);
    ui::AudioManager::PlayClip(ui::AudioManager::Clip::获得金币, 1.0f);
    for (int i = 0; i < count && i < static_cast<int>(figures.size()); ++i) {
        figures[i]->SetActive(true);
        co_await engine::NextFrame();
    }
}

void DailyPaperView::OnSpawnStart(int volley) {
    // The final volley has been thrown, so there is nothing left to point the finger at.
    if (volley == coinSpawner->SpawnTimes) finger_obj->SetActive(false);
    engine::Transform& icon = otherShopIcon->Object().Transform();
    // Quick taps can overlap. Ending the running tween and restoring scale 1 keeps a new punch
    // from starting at a half-finished size.
    engine::Tweens::Kill(&icon);
    icon.SetLocalScale(glm::vec3(1.0f));
    engine::Tweens::PunchScale(icon, glm::vec3(kPunch), kPunch, 2, 1.0f);
    ui::AudioManager::PlayClip(std::string("赚钱"), 1.0f);
}

// Rolls the label up by the volley's part of the rival's total: volley 3 of 10 against 2000 shows
// 600 more than the player's money. Only the label changes here; UpdateReward later writes the
// real amount again.
void DailyPaperView::OnFirstCoin(int volley) {
    if (!CurCompetitor || !stateModel) return;
    const float part = static_cast<float>(volley) / static_cast<float>(coinSpawner->SpawnTimes);
    const engine::BigInt gained = ToBig(CurCompetitor->TotleEarning() * part);
    framework::TextExtend::PlayRollAnim(
        *my_earning, NumberToString(stateModel->TotleMoney.Value() + gained, false));
}

// Earlier volleys end without effect; only the one numbered SpawnTimes beats the rival.
void DailyPaperView::OnLastCoin(int volley) {
    if (volley != coinSpawner->SpawnTimes || !competitorComponent) return;
    // Must run before OnWinOtherShop, which reads Current() again to choose the player's new icon.
    // CurCompetitor still holds the beaten rival, so once the levels differ UpdateBtns treats the
    // page as a past one and shows OK without the ad offer.
    competitorComponent->NextCompetitor();
    OnWinOtherShop();
    // The ring goes to the winner.
    effect->Transform().SetPosition(myShopIcon->Object().Transform().Position());
    effect->SetActive(true);
    UpdateBtns();
}

void DailyPaperViewCtrl::Describe(engine::Type<DailyPaperViewCtrl>& type) {
    type.Base<ui::UIController>();
    type.Inject(&DailyPaperViewCtrl::competitor);
    type.Inject(&DailyPaperViewCtrl::gameModel);
    type.Listen(shop::GameModel::Event::OnDayEnd, &DailyPaperViewCtrl::OnDayEnd);
}

void DailyPaperViewCtrl::OnDayEnd() {
    ui::UIManager* manager = ui::UIManager::Instance();
    if (!manager) return;
    using vocabulary::WindowType;
    // A paper still open is closed and shown again at once, so that it starts afresh with the new
    // figures. Otherwise it waits until the player is back on the main screen.
    if (ui::UIWindow* paper = manager->FindWindowInStack(WindowType::DailyPaper)) {
        manager->CloseView(paper);
        ShowWindow(WindowType::DailyPaper, this);
    } else {
        manager->AddActionOnBackMainUI([this] { ShowWindow(WindowType::DailyPaper, this); });
    }
    manager->AddActionOnBackMainUI([this] { ShowWindow(WindowType::RandomReward, this); });
    // NextDay is queued behind the paper and the random reward rather than called here, because
    // the paper reads its day number from gameModel when it is shown.
    manager->AddActionOnBackMainUI([this] {
        if (gameModel) gameModel->NextDay();
    });
}

}  // namespace windows
