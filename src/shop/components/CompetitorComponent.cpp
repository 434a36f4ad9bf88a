/*
 * Decides which earnings rewards can be taken and when the player moves on to the next rival.
 * GiveReward checks a reward through CanTakeReward, records its id in earningRewarded and queues
 * the snack with RewardComponent. CanChangeCompetitro reads those ids to see whether the current
 * rival's group is complete, and NextCompetitor then raises the lifetime earnings and changes the
 * rival. CurCompetitorID is the saved form of CurCompetitor, and a setter keeps the two in step.
 */
#include "shop/components/CompetitorComponent.h"

#include "shop/Fronts.h"
#include "shop/Tables.h"
#include "shop/components/RewardComponent.h"
#include "shop/components/ShopComponent.h"
#include "shop/model/GameModel.h"
#include "shop/model/StateModel.h"

#include "framework/model/ModuleManager.h"
#include "framework/save/Archive.h"
#include "vocabulary/Events.h"

#include <algorithm>
#include <string>

namespace shop {
namespace {

StateModel& Player() { return *framework::ModuleManager::Instance().GetModule<StateModel>(); }

engine::BigInt Whole(double value) {
    // A number that FromDouble cannot convert counts as 0.
    return engine::BigInt::FromDouble(value).value_or(engine::BigInt(0));
}

}  // namespace

void CompetitorComponent::Describe(engine::Type<CompetitorComponent>& type) {
    type.Base<framework::EntityComponent>();
    type.Serialize("CurCompetitorID", &CompetitorComponent::CurCompetitorID);
    type.Serialize("earningRewarded", &CompetitorComponent::earningRewarded);
}

void CompetitorComponent::Init(framework::Entity* parent) {
    EntityComponent::Init(parent);
    // DidRewardGive searches this list by halves, so a loaded list must be put in ascending order
    // first.
    std::sort(earningRewarded.begin(), earningRewarded.end());
    // The row is restored from the saved id directly into _value, before the setter is in place.
    CurCompetitor._value = Tables::Row<GameConfig::CompetitorDefCfg>(CurCompetitorID);
    CurCompetitor.Setter = [this](const std::shared_ptr<GameConfig::CompetitorDef>& row) {
        // A null row leaves the last valid id in place, so the saved id does not fall back to
        // nothing.
        if (row) CurCompetitorID = row->id();
        return row;
    };
}

std::shared_ptr<GameConfig::CompetitorDef> CompetitorComponent::GetCurCompetitor() const {
    return CurCompetitor.Value();
}

std::vector<std::shared_ptr<GameConfig::EarningReward>> CompetitorComponent::GetRewards(
    int level) const {
    std::vector<std::shared_ptr<GameConfig::EarningReward>> group;
    auto table = Tables::Get<GameConfig::EarningRewardCfg>();
    if (!table || level < 1) return group;
    // Groups are taken by position in the table, not by id: level 1 reads positions 0 to 2 and
    // level 2 reads 3 to 5. Positions without a row are left out, so a group can be short or
    // empty.
    for (int i = kGroupSize * level - kGroupSize; i < kGroupSize * level; ++i) {
        if (auto row = table->At(static_cast<size_t>(i))) group.push_back(row);
    }
    return group;
}

bool CompetitorComponent::DidRewardGive(int id) const {
    return std::binary_search(earningRewarded.begin(), earningRewarded.end(), id);
}

bool CompetitorComponent::CanTakeReward(int id) const {
    auto row = Tables::Row<GameConfig::EarningRewardCfg>(id);
    auto shop = GetCom<ShopComponent>();
    if (!row || !shop || DidRewardGive(id)) return false;
    // Both conditions must hold: lifetime earnings, compared as big integers, and the highest
    // snack level reached. Reaching either limit exactly is enough.
    return Whole(row->TotleEarning()) <= Player().TotleMoney.Value() &&
           shop->SnackLevelRecord >= row->NeedMaxSnackLv();
}

std::shared_ptr<GameConfig::EarningReward> CompetitorComponent::GetFirstCanTakeReward() const {
    auto table = Tables::Get<GameConfig::EarningRewardCfg>();
    if (!table) return nullptr;
    return table->Find(
        [this](const GameConfig::EarningReward& row) { return CanTakeReward(row.id()); });
}

void CompetitorComponent::GiveReward(int id) {
    // A reward already taken is ignored silently, while one not yet earned shows the player a
    // message.
    if (DidRewardGive(id)) return;
    if (!CanTakeReward(id)) {
        Dispatch(vocabulary::GameEvent::GameMessage, {vocabulary::MessageType::CantGiveReward});
        return;
    }
    // Recorded before the snack is queued, so a listener of OnAddReward already finds this reward
    // taken and cannot take it a second time.
    earningRewarded.insert(std::lower_bound(earningRewarded.begin(), earningRewarded.end(), id),
                           id);
    auto row = Tables::Row<GameConfig::EarningRewardCfg>(id);
    if (auto rewards = GetCom<RewardComponent>()) {
        rewards->AddReward(RewardData::Make(vocabulary::RewardType::Element, row->SnackID(),
                                            RewardSource::DailyPaper));
    }
    auto game = framework::ModuleManager::Instance().GetModule<GameModel>();
    auto rival = GetCurCompetitor();
    // Type is the place within the group of three, counted from the id: id 4 gives 1, and id 6,
    // whose remainder is 0, gives 3.
    Track("Daily", {{"Day", game ? game->Day.Value() : 0},
                    {"Level", rival ? rival->ShopLevel() : 0},
                    {"Type", id % kGroupSize == 0 ? kGroupSize : id % kGroupSize}});
}

bool CompetitorComponent::CanChangeCompetitro() const {
    auto rival = GetCurCompetitor();
    // Comparing the id with the row count relies on ids running from 1 without gaps; the last
    // rival has no successor.
    if (!rival || CurCompetitorID >= Tables::Count<GameConfig::CompetitorDefCfg>()) return false;
    for (const auto& row : GetRewards(rival->ShopLevel())) {
        if (!DidRewardGive(row->id())) return false;
    }
    return Player().TotleMoney.Value() >= Whole(rival->NextThreshold());
}

void CompetitorComponent::NextCompetitor() {
    if (!CanChangeCompetitro()) return;
    StateModel& state = Player();
    // The beaten rival's earnings must be read before the next line replaces the current rival.
    state.TotleMoney = state.TotleMoney.Value() + Whole(GetCurCompetitor()->TotleEarning());
    // Assigned through the property, not _value, so that the setter from Init moves
    // CurCompetitorID along.
    CurCompetitor = Tables::Row<GameConfig::CompetitorDefCfg>(CurCompetitorID + 1);
}

}  // namespace shop
