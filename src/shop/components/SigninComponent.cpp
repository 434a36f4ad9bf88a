/*
 * Pays out two ladders of sign-in rewards. Signin and ThreeDaySignin work alike: each raises its
 * own counter, looks up the row for the new step, passes the reward to AddReward and then sends
 * its event. One flag per ladder blocks a second claim until OnNewDay clears both; the counters
 * keep their values there, so progress carries over.
 */
#include "shop/components/SigninComponent.h"

#include "shop/Fronts.h"
#include "shop/Tables.h"
#include "shop/components/RewardComponent.h"

#include "framework/save/Archive.h"
#include "vocabulary/Events.h"

#include <string>

namespace shop {
namespace {
using vocabulary::RewardType;
using vocabulary::SigninRewardType;
constexpr const char* kKindNames[] = {"Shelf", "Table", "Floor", "Carpet", "Item"};
}  // namespace

void SigninComponent::Describe(engine::Type<SigninComponent>& type) {
    type.Base<framework::EntityComponent>();
    type.Serialize("SignidedCount", &SigninComponent::SignidedCount);
    type.Serialize("threeDaySigninded", &SigninComponent::threeDaySigninded);
    type.Serialize("IsSignined", &SigninComponent::IsSignined);
    type.Serialize("IsThreeDaySignined", &SigninComponent::IsThreeDaySignined);
    type.Listen(vocabulary::GameStateEvent::OnNewDay, &SigninComponent::OnNewDay);
}

void SigninComponent::Init(framework::Entity* parent) { EntityComponent::Init(parent); }

void SigninComponent::Signin() {
    if (IsSignined || SignidedCount >= kDays) return;
    // The flag and the counter change before the reward and the event, so a listener that calls
    // Signin again is stopped by the first check.
    IsSignined = true;
    const int n = SignidedCount + 1;
    SignidedCount = n;
    if (auto row = Tables::Row<GameConfig::SigninCfg>(n)) {
        AddReward(static_cast<SigninRewardType>(row->type()), row->value());
        // Only the last step pays two rewards, both from the same row.
        if (n == kDays) AddReward(static_cast<SigninRewardType>(row->type2()), row->value2());
    }
    Track("Login", {{"Days", n}});
    Dispatch(vocabulary::SigninEvent::OnSignined);
}

void SigninComponent::ThreeDaySignin() {
    if (IsThreeDaySignined || threeDaySigninded >= kThreeDays) return;
    IsThreeDaySignined = true;
    const int n = threeDaySigninded + 1;
    threeDaySigninded = n;
    // Both ladders share one table; this one starts after row 100, so its first step reads row 101
    // and its third row 103.
    if (auto row = Tables::Row<GameConfig::SigninCfg>(kThreeDayRows + n)) {
        AddReward(static_cast<SigninRewardType>(row->type()), row->value());
    }
    Dispatch(vocabulary::SigninEvent::OnThreeDaySignined);
}

void SigninComponent::AddReward(SigninRewardType type, int value) {
    auto rewards = GetCom<RewardComponent>();
    if (!rewards) return;
    switch (type) {
        case SigninRewardType::Boots:
            rewards->AddBoostsReward(value);
            break;
        case SigninRewardType::Diamond:
            rewards->AddReward(RewardData::Make(RewardType::Dimond, value, RewardSource::Sing));
            Track("DiamondOutPut", {{"Type", "Sign"}, {"Count", value}});
            break;
        case SigninRewardType::Box:
            rewards->AddReward(RewardData::Make(RewardType::Box, value, RewardSource::Sing));
            break;
        case SigninRewardType::Avatar: {
            rewards->AddReward(RewardData::Make(RewardType::Avatar, value, RewardSource::Sing));
            // The hundreds of an avatar id select the kind and the rest is its number: 203 gives
            // kind 2 and is tracked as "Floor3". The order of kKindNames must therefore match the
            // ids.
            const int kind = value / 100;
            const std::string name = kind >= 0 && kind < 5 ? kKindNames[kind] : "";
            Track("SkinsOutput", {{"Type", name + std::to_string(value % 100)}, {"Way", "Sign"}});
            break;
        }
    }
}

void SigninComponent::OnNewDay() {
    IsSignined = false;
    IsThreeDaySignined = false;
}

}  // namespace shop
