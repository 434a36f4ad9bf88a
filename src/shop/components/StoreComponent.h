// The store: one Goods entry per snack level with its rising gold price, the two buy tiers, the
// free advert snack, purchases, the two-level upgrade, the time machine, and the store level with
// its timed upgrade. ShopLevelData, rebuilt at every start, gives each store level's snack range
// and rates to the whole shop.
#pragma once

#include "framework/config/Rows.h"
#include "framework/model/Entity.h"
#include "vocabulary/Enums.h"

#include "engine/time/DateTime.h"

#include <memory>
#include <vector>

namespace shop {

class Element;

class ShopLevelData : public framework::Base {
public:
    static void Describe(engine::Type<ShopLevelData>& type) { type.Base<framework::Base>(); }

    std::shared_ptr<GameConfig::StoreLevelInfo> StoreLevelInfo;
    std::shared_ptr<GameConfig::TechnologyValue> DiscountVo;
    std::shared_ptr<GameConfig::TechnologyValue> EarningVo;
    int MinSnackLv = 1;

    int Level() const { return StoreLevelInfo ? StoreLevelInfo->id() : 0; }
    int MaxSnackLv() const { return StoreLevelInfo ? StoreLevelInfo->MaxSnackLv() : 0; }
    double Cost() const { return StoreLevelInfo ? StoreLevelInfo->Cost() : 0; }
    float CharmRate() const { return StoreLevelInfo ? StoreLevelInfo->CharmRate() : 0; }
    float DiscountRate() const { return DiscountVo ? DiscountVo->BuffEffect() : 0; }
    float EarningRate() const { return EarningVo ? EarningVo->BuffEffect() : 0; }
};

class Goods : public framework::SerializableObject {
public:
    static void Describe(engine::Type<Goods>& type);

    std::shared_ptr<GameConfig::ElemtValue> Vo() const;
    // The gold price before the store level's discount: it rises with every gold purchase.
    double originalPrice() const;
    vocabulary::QualityType quality() const;

    int level = 0;
    int buyTimes = 0;

private:
    mutable std::shared_ptr<GameConfig::ElemtValue> vo;
};

class StoreComponent : public framework::EntityComponent {
public:
    static void Describe(engine::Type<StoreComponent>& type);

    void Init(framework::Entity* parent) override;

    int CurShopLevel() const { return StoreLevel; }
    int MaxShopLevel() const;
    std::shared_ptr<ShopLevelData> GetShopLevelData(int lv) const;
    // The entry of the current store level (nullptr without a StoreLevelInfo table).
    std::shared_ptr<ShopLevelData> CurrentInfo() const;
    std::shared_ptr<ShopLevelData> PreviousInfo() const;
    const std::vector<std::shared_ptr<ShopLevelData>>& GetAllShopLevelInfo() const {
        return shopLevelDatas;
    }
    std::shared_ptr<ShopLevelData> GetShopLevelInfoBySnackLv(int lv) const;

    // Goods and purchases.
    void UpdateUnlockSnack();
    std::shared_ptr<Goods> GetGoodsByLevel(int level);
    double GetGoodsPrice(const Goods& goods) const;
    std::vector<std::shared_ptr<Goods>> GetSellingGoods();
    bool CanBuyElementByFree() const;
    void BuyElement(int level, vocabulary::BuyType buyType);
    // A refused quick buy raises "QuickBuyGuideEvent".
    void QuickBuy();
    // How many levels UpgradeElement raises a snack.
    static constexpr int UpgradeLevels = 2;
    // Replaces a table snack by a reward UpgradeLevels higher; refused before anything is paid or
    // removed when that level has no row or the snack is not on the table.
    bool UpgradeElement(const std::shared_ptr<Element>& element, bool isFree);
    void BuyBoosts(const GameConfig::Boosts& boosts);
    int VideoRewardLevel() const { return MaxGlodCanBuyLevel; }

    // Store level-up.
    bool CanLevelUp() const;
    bool IsUpgrading() const { return isUpgrading; }
    engine::DateTime LevelUpTime() const { return levelUpTime; }
    bool StartLevelUp();
    void SpeedUpUpgrad(double second);
    bool CanFinishLevelUp() const;
    void FinishLevelUp();
    void SetSkinsByStoreLevel(int level);
    std::vector<std::shared_ptr<GameConfig::AvatarInfo>> GetStoreLevelAvatars(int level) const;

    void OnElementMaxLevelUpdate();
    void OnGuideEnd(vocabulary::GuideStep step);

    std::vector<std::shared_ptr<Goods>> datas;
    engine::DateTime lastVideoTime;
    int newElementFlag = 0;
    int StoreLevel = 1;
    engine::DateTime levelUpTime;
    bool isUpgrading = false;

    int BuyCount = 100;
    int MaxDimondCanBuyLevel = 0;
    int MaxGlodCanBuyLevel = 0;
    std::vector<std::shared_ptr<ShopLevelData>> shopLevelDatas;

private:
    int MinSnackLevel() const;
};

}  // namespace shop
