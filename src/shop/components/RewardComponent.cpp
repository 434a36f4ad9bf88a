#include "shop/components/RewardComponent.h"

#include "framework/save/Archive.h"

namespace shop {

void RewardData::Describe(engine::Type<RewardData>& type) {
    type.Base<framework::SerializableObject>();
    type.Serialize("RewardType", &RewardData::type);
    type.Serialize("value", &RewardData::value);
    type.Serialize("RewardSource", &RewardData::source);
}

std::shared_ptr<RewardData> RewardData::Make(vocabulary::RewardType type, double value,
                                             RewardSource source) {
    auto made = std::make_shared<RewardData>();
    made->type = type;
    made->value = value;
    made->source = source;
    return made;
}

bool RewardData::CanDouble() const {
    return static_cast<int>(source) != 0 && source != RewardSource::OffLineReward;
}

void RewardData::GiveReward(ShopComponent&) {}

void RewardComponent::Describe(engine::Type<RewardComponent>& type) {
    type.Base<framework::EntityComponent>();
    type.Serialize("rewards", &RewardComponent::rewards);
    type.Serialize("LotteryTimes", &RewardComponent::LeftLotteryTimes);
    type.Serialize("FirstFreeLottery", &RewardComponent::FirstFreeLottery);
    type.Serialize("VipDiamondReward", &RewardComponent::VipDiamondReward);
    type.Serialize("levelDiamonds", &RewardComponent::levelDiamonds);
    type.Serialize("OffLineReward", &RewardComponent::OffLineReward);
}

void RewardComponent::Init(framework::Entity* parent) { EntityComponent::Init(parent); }
void RewardComponent::AddReward(const std::shared_ptr<RewardData>& reward) {
    rewards.push_back(reward);
}
void RewardComponent::ConfirmReward(std::shared_ptr<RewardData>) {}
void RewardComponent::ConfirmAllRewards() {}
void RewardComponent::AddBoostsReward(double) {}

}  // namespace shop
