// Every gift travels as a reward record through one queue: producers append, the windows confirm,
// and only a confirmed reward changes the shop. The component also owns a few sources of its own:
// offline earnings, level diamonds, the VIP daily diamonds, the charm buff, the time-machine hours
// of the sign-in and the lottery counters.
#pragma once

#include "framework/model/Entity.h"
#include "framework/property/Property.h"
#include "vocabulary/Enums.h"

#include <memory>
#include <vector>

namespace shop {

class ShopComponent;

enum class RewardSource {
    UpgradeElement = 1,
    Shop = 2,
    LevelUp = 3,
    Sing = 4,
    Boosts = 5,
    VIP = 6,
    Charm = 7,
    OffLineReward = 8,
    AvatarShop = 9,
    AvatarTask = 10,
    RandomEvent = 11,
    Lottery = 12,
    LevelTask = 13,
    LinkGame = 14,
    ShopLevelUp = 15,
    DailyPaper = 16,
    SuperShelf = 17,
    Share = 18,
    FreeSnackX4 = 19,
};

class RewardData : public framework::SerializableObject {
public:
    static void Describe(engine::Type<RewardData>& type);
    static std::shared_ptr<RewardData> Make(vocabulary::RewardType type, double value,
                                            RewardSource source);

    bool CanDouble() const;
    // Applies the reward to the shop; a count below 1 gives nothing, a fraction rounds up.
    virtual void GiveReward(ShopComponent& shop);

    vocabulary::RewardType type = vocabulary::RewardType::None;
    double value = 0;
    RewardSource source = RewardSource::Shop;
};

// A number of boxed snacks of one level (the four free snacks).
class BoxRewardData : public RewardData {
public:
    static void Describe(engine::Type<BoxRewardData>& type);
    static std::shared_ptr<BoxRewardData> Make(RewardSource source, int level, int count);
    void GiveReward(ShopComponent& shop) override;

    int Level = 0;
    int Count = 0;
};

enum class OffLineRewardType { Normal = 0, Diamond = 1, FreeVideo = 2 };

class RewardComponent : public framework::EntityComponent {
public:
    static void Describe(engine::Type<RewardComponent>& type);

    void Init(framework::Entity* parent) override;

    static constexpr double kOfflineMinSeconds = 3600;
    static constexpr int kOfflineDiamondPrice = 5;

    void AddReward(const std::shared_ptr<RewardData>& reward);
    void AddRewards(const std::vector<std::shared_ptr<RewardData>>& list);
    std::shared_ptr<RewardData> GetReward() const;
    bool RemoveReward(const std::shared_ptr<RewardData>& reward);
    // The oldest queued reward when none is given.
    void ConfirmReward(std::shared_ptr<RewardData> reward = nullptr);
    void ConfirmAllRewards();
    void CheckOffLineReward();
    void GetOfflineReward(OffLineRewardType type);
    void GiveLvUpDiamond();
    void GetVipDailyReward();
    void BuyCharm(bool isFree);
    void AddBoostsReward(double hours);
    void OnNewDay();
    void OnApplicationPause(bool isPause);

    std::vector<std::shared_ptr<RewardData>> rewards;
    int LeftLotteryTimes = 0;
    bool FirstFreeLottery = true;
    framework::Property<int> VipDiamondReward{0};
    std::vector<int> levelDiamonds;
    framework::Property<double> OffLineReward{0};
};

}  // namespace shop
