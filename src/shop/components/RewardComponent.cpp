/*
 * Queues rewards and hands them out once they are confirmed. AddReward appends a record and
 * announces it; ConfirmReward takes it off the queue and calls its GiveReward, which pays into the
 * player's state or the shop's components. The other methods turn offline time, level-ups, VIP
 * days, charms and boosts into such records, so nearly everything passes through the same queue.
 * Offline gold and the VIP diamonds wait in fields of their own until the player claims them.
 */
#include "shop/components/RewardComponent.h"

#include "shop/Fronts.h"
#include "shop/Tables.h"
#include "shop/components/AvatarComponent.h"
#include "shop/components/BuffComponent.h"
#include "shop/components/ShopComponent.h"
#include "shop/model/StateModel.h"

#include "framework/core/TimeManager.h"
#include "framework/model/ModuleManager.h"
#include "framework/save/Archive.h"
#include "vocabulary/Events.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace shop {
namespace {

using vocabulary::RewardEvent;
using vocabulary::RewardType;

constexpr int kCharmBuff = 2;

StateModel& Player() { return *framework::ModuleManager::Instance().GetModule<StateModel>(); }

// How many times a count gives: none below 1, a fraction rounds up.
int Steps(double value) {
    // Written as a negation so that NaN gives 0 too. The upper limit of a million keeps the cast
    // within int: 2.1 gives 3, and infinity gives 1000000.
    if (!(value >= 1)) return 0;
    return static_cast<int>(std::min(std::ceil(value), 1e6));
}

void QueueBoxedSnack(ShopComponent& shop, int level) {
    shop.AddElementToQueue(
        Element::Make(level, Element::State::Boxing, Element::SourceType::Reward));
    Track("SnackOutput", {{"Type", "SnackGift"}, {"Level", level}, {"DiamondUsed", 0}});
}

}  // namespace

void RewardData::Describe(engine::Type<RewardData>& type) {
    type.Base<framework::SerializableObject>();
    type.Serialize("RewardType", &RewardData::type);
    type.Serialize("value", &RewardData::value);
    type.Serialize("RewardSource", &RewardData::source);
}

std::shared_ptr<RewardData> RewardData::Make(RewardType type, double value, RewardSource source) {
    auto made = std::make_shared<RewardData>();
    made->type = type;
    made->value = value;
    made->source = source;
    return made;
}

bool RewardData::CanDouble() const {
    // Rewards with source value 0 and offline earnings are excluded; GetOfflineReward has already
    // applied a factor to the latter.
    return static_cast<int>(source) != 0 && source != RewardSource::OffLineReward;
}

// Pays out at once and leaves the queue alone; ConfirmReward takes care of that. The meaning of
// value depends on type: a buff id, a snack level, a skin uid, an amount or a number of repeats.
// Unknown types give nothing.
void RewardData::GiveReward(ShopComponent& shop) {
    switch (type) {
        case RewardType::Buff:
            if (auto buffs = shop.GetCom<BuffComponent>()) buffs->AddBuff(static_cast<int>(value));
            break;
        case RewardType::Box: {
            // The snack level comes from the row for the player's highest snack level at the time
            // of giving, not of earning. The row is read once, so one reward's boxes share a
            // level.
            auto box = Tables::Row<GameConfig::BoxValueCfg>(shop.SnackLevelRecord);
            if (!box) break;
            for (int i = 0; i < Steps(value); ++i) QueueBoxedSnack(shop, box->GoldBoxReward());
            break;
        }
        case RewardType::Dimond:
            // Converting NaN or infinity to an integer is undefined in C++, so such values are
            // dropped.
            if (std::isfinite(value)) Player().AddDiamond(static_cast<int64_t>(value));
            break;
        case RewardType::Element:
            // The row count serves as the highest valid level. NaN fails both comparisons and
            // queues nothing.
            if (value >= 1 && value <= Tables::Count<GameConfig::ElemtValueCfg>()) {
                shop.AddElementToQueue(Element::Make(
                    static_cast<int>(value), Element::State::Boxing, Element::SourceType::Reward));
            }
            break;
        case RewardType::Glod:
            Player().AddMoney(value);
            break;
        case RewardType::TableSlot:
            // The limit bounds the number of calls, so a huge value cannot keep the loop busy.
            for (int i = 0; i < std::min(Steps(value), ShopComponent::kMaxTableSlots); ++i) {
                shop.AddTableSlot();
            }
            break;
        case RewardType::ShelfSlot:
            for (int i = 0; i < std::min(Steps(value), 12); ++i) shop.AddShelfSlot();
            break;
        case RewardType::Avatar:
            if (auto avatars = shop.GetCom<AvatarComponent>()) {
                avatars->GetAvatar(static_cast<int>(value));
            }
            break;
        default:
            break;
    }
}

void BoxRewardData::Describe(engine::Type<BoxRewardData>& type) {
    type.Base<RewardData>();
    type.Serialize("Level", &BoxRewardData::Level);
    type.Serialize("Count", &BoxRewardData::Count);
}

std::shared_ptr<BoxRewardData> BoxRewardData::Make(RewardSource source, int level, int count) {
    auto made = std::make_shared<BoxRewardData>();
    made->type = RewardType::Box;
    // The count is stored in value as well, so code that reads a plain RewardData still sees the
    // amount.
    made->value = count;
    made->source = source;
    made->Level = level;
    made->Count = count;
    return made;
}

// Uses the level fixed when the reward was made, where the base class looks it up from the
// player's progress. A level outside the snack table gives nothing, and at most 1000 boxes are
// queued.
void BoxRewardData::GiveReward(ShopComponent& shop) {
    if (Level < 1 || Level > Tables::Count<GameConfig::ElemtValueCfg>()) return;
    for (int i = 0; i < std::min(Count, 1000); ++i) QueueBoxedSnack(shop, Level);
}

void RewardComponent::Describe(engine::Type<RewardComponent>& type) {
    type.Base<framework::EntityComponent>();
    type.Serialize("rewards", &RewardComponent::rewards);
    type.Serialize("LotteryTimes", &RewardComponent::LeftLotteryTimes);
    type.Serialize("FirstFreeLottery", &RewardComponent::FirstFreeLottery);
    type.Serialize("VipDiamondReward", &RewardComponent::VipDiamondReward);
    type.Serialize("levelDiamonds", &RewardComponent::levelDiamonds);
    type.Serialize("OffLineReward", &RewardComponent::OffLineReward);
    type.Listen(vocabulary::GameStateEvent::OnNewDay, &RewardComponent::OnNewDay);
    type.Listen(vocabulary::GameStateEvent::OnApplicationPause,
                &RewardComponent::OnApplicationPause);
}

void RewardComponent::Init(framework::Entity* parent) {
    EntityComponent::Init(parent);
    // Loaded data keeps the draws that were left; otherwise a full day's number is given.
    if (!isLoadData) LeftLotteryTimes = Tables::Basic().SkipLimit();
    // Runs after the base Init, since the check looks up ShopComponent and dispatches an event.
    CheckOffLineReward();
}

void RewardComponent::AddReward(const std::shared_ptr<RewardData>& reward) {
    if (!reward) return;
    rewards.push_back(reward);
    Dispatch(RewardEvent::OnAddReward, {reward});
}

void RewardComponent::AddRewards(const std::vector<std::shared_ptr<RewardData>>& list) {
    for (const auto& reward : list) AddReward(reward);
}

// Looks at the oldest reward without taking it off the queue.
std::shared_ptr<RewardData> RewardComponent::GetReward() const {
    return rewards.empty() ? nullptr : rewards.front();
}

bool RewardComponent::RemoveReward(const std::shared_ptr<RewardData>& reward) {
    // Compares pointers, so two rewards with the same contents stay distinct.
    auto at = std::find(rewards.begin(), rewards.end(), reward);
    if (at == rewards.end()) return false;
    rewards.erase(at);
    return true;
}

void RewardComponent::ConfirmReward(std::shared_ptr<RewardData> reward) {
    // Null means the oldest reward in the queue.
    if (!reward) reward = GetReward();
    if (!reward) return;
    // Removed before it is given, so a listener reacting to the payout no longer finds it in the
    // queue. The result is not checked: a reward passed in is given even if it was not queued.
    RemoveReward(reward);
    if (auto shop = GetCom<ShopComponent>()) reward->GiveReward(*shop);
    Dispatch(RewardEvent::OnHandleReward, {reward});
}

void RewardComponent::ConfirmAllRewards() {
    // ConfirmReward erases from rewards, which would break a walk over the list itself. Rewards
    // added during the walk are not in the copy and stay queued.
    const auto snapshot = rewards;
    for (const auto& reward : snapshot) {
        // A record confirmed meanwhile (by a listener of an earlier one) is not given twice.
        if (std::find(rewards.begin(), rewards.end(), reward) == rewards.end()) continue;
        ConfirmReward(reward);
    }
}

void RewardComponent::CheckOffLineReward() {
    StateModel& state = Player();
    const double away = (framework::TimeManager::Now() - state.LastLeaveTime).TotalSeconds();
    engine::Log::Info("lastTime-->{}", state.LastLeaveTime.ToString());
    // Short absences stop here, and so does a negative time after the clock was set back. An
    // amount not yet claimed is then left as it is.
    if (!(away >= kOfflineMinSeconds)) return;
    // OfflineMax is in hours. With a limit of 2, an absence of 3 hours counts as 7200 seconds, and
    // a speed of 5 then gives 36000. The result replaces any earlier unclaimed amount.
    const double seconds = std::min(away, Tables::Basic().OfflineMax() * 3600.0);
    auto shop = GetCom<ShopComponent>();
    OffLineReward = seconds * (shop ? shop->GetOffLineEarningSpeed() : 0);
    Dispatch(vocabulary::GameStateEvent::OnOffLineReward);
}

void RewardComponent::GetOfflineReward(OffLineRewardType type) {
    // After a claim the amount is 0, so a second call gives nothing.
    if (!(OffLineReward > 0)) return;
    const char* names[] = {"Normal", "Diamond", "FreeVideo"};
    const int index = static_cast<int>(type);
    engine::Log::Info("On Confirm Offline Reward--->{}",
                      index >= 0 && index < 3 ? names[index] : "?");
    double factor = 0;
    switch (type) {
        case OffLineRewardType::Normal:
            factor = 1;
            break;
        case OffLineRewardType::Diamond:
            // The price is taken before anything else happens. If the player cannot pay, the
            // amount stays and can still be claimed another way.
            if (!Player().MinusDiamond(kOfflineDiamondPrice)) return;
            Track("DiamondUsed", {{"Type", "OfflineReward"}, {"Count", kOfflineDiamondPrice}});
            factor = 3;
            break;
        case OffLineRewardType::FreeVideo:
            factor = 2;
            break;
        default:
            return;
    }
    Dispatch(RewardEvent::OnGetOffLineReward);
    // An amount of 36000 becomes 36000 normally, 72000 for the video and 108000 for diamonds.
    AddReward(
        RewardData::Make(RewardType::Glod, OffLineReward * factor, RewardSource::OffLineReward));
    OffLineReward = 0.0;
}

void RewardComponent::GiveLvUpDiamond() {
    if (levelDiamonds.empty()) return;
    // Handles one level per call, oldest first. The level leaves the list before any event goes
    // out, so it is not paid twice.
    const int level = levelDiamonds.front();
    levelDiamonds.erase(levelDiamonds.begin());
    auto row = Tables::Row<GameConfig::LevelValueCfg>(level);
    // A level without a row still queues a reward, of 0 diamonds.
    const int diamonds = row ? row->DiamondsReward() : 0;
    AddReward(RewardData::Make(RewardType::Dimond, diamonds, RewardSource::LevelTask));
    Track("DiamondOutPut", {{"Type", "Task"}, {"Count", diamonds}});
    Dispatch(RewardEvent::OnOpenLevelReward);
}

void RewardComponent::OnNewDay() {
    LeftLotteryTimes = Tables::Basic().SkipLimit();
    if (Player().Vip) {
        // Set, not added, so unclaimed diamonds from earlier days do not pile up.
        VipDiamondReward = Tables::Basic().MemberReward();
        Dispatch(RewardEvent::OnVipDailyReward);
    }
}

void RewardComponent::GetVipDailyReward() {
    if (VipDiamondReward <= 0) return;
    AddReward(RewardData::Make(RewardType::Dimond, VipDiamondReward, RewardSource::VIP));
    Track("DiamondOutPut", {{"Type", "Member"}, {"Count", VipDiamondReward.Value()}});
    VipDiamondReward = 0;
}

void RewardComponent::BuyCharm(bool isFree) {
    auto buffs = GetCom<BuffComponent>();
    auto charm = Tables::Row<GameConfig::BuffVauleCfg>(kCharmBuff);
    if (!buffs || !charm) return;
    // Checked before any diamonds are taken: once the longest speed buff has reached the charm's
    // maximum time, the purchase is refused at no cost.
    if (buffs->GetBuffTimeByType(vocabulary::BuffType::SpeedMultiplied) >=
        static_cast<float>(charm->BuffMaxTime())) {
        return;
    }
    if (!isFree) {
        if (!Player().MinusDiamond(Tables::Basic().CharmPrice())) return;
        Track("DiamondUsed", {{"Type", "Charm"}, {"Count", Tables::Basic().CharmPrice()}});
    }
    auto reward = RewardData::Make(RewardType::Buff, kCharmBuff, RewardSource::Charm);
    AddReward(reward);
    // Confirmed straight away, so the buff starts without waiting for the player, while listeners
    // still get both the add and the handle event.
    ConfirmReward(reward);
}

void RewardComponent::AddBoostsReward(double hours) {
    auto shop = GetCom<ShopComponent>();
    const double speed = shop ? shop->GetOffLineEarningSpeed() : 0;
    // The speed is per second, so hours are converted: 1.5 hours at a speed of 2 give 10800 gold.
    AddReward(RewardData::Make(RewardType::Glod, speed * hours * 3600.0, RewardSource::Boosts));
}

void RewardComponent::OnApplicationPause(bool isPause) {
    // Only the return from a pause counts; CheckOffLineReward then measures from LastLeaveTime.
    if (!isPause) CheckOffLineReward();
}

}  // namespace shop
