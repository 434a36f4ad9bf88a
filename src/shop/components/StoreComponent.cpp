/*
 * Runs the snack store: prices, purchases, snack upgrades and the store level. Init builds one
 * ShopLevelData per store level, and CurrentInfo picks the entry whose snack range and discount
 * the pricing and buying code reads. UpdateUnlockSnack turns the shop's snack records into the two
 * buy limits. BuyElement tests those limits, takes payment and puts a boxed snack on a free table
 * slot, while advert snacks, upgraded snacks and boosts are handed to RewardComponent instead. The
 * level list is not saved, so Init has to run before the level queries give results.
 */
#include "shop/components/StoreComponent.h"

#include "shop/Fronts.h"
#include "shop/Tables.h"
#include "shop/components/AvatarComponent.h"
#include "shop/components/RewardComponent.h"
#include "shop/components/ShopComponent.h"
#include "shop/model/Element.h"
#include "shop/model/StateModel.h"

#include "framework/core/TimeManager.h"
#include "framework/model/ModuleManager.h"
#include "framework/save/Archive.h"
#include "vocabulary/Events.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace shop {
namespace {

using vocabulary::BuyType;
using vocabulary::GameEvent;
using vocabulary::MessageType;
using vocabulary::ShopEvent;

constexpr int kTopCountForRecord = 9;
constexpr int kTopCountForOneBelow = 5;
constexpr int kLowestTier = 2;
constexpr int kFreeSnackMinGoldTier = 4;
constexpr int kFreeSnackMinSpread = 2;
// A store level's snack range starts this far below the top of the previous one, so neighbouring
// ranges overlap.
constexpr int kStoreRangeBelowPrevious = 5;

StateModel& Player() { return *framework::ModuleManager::Instance().GetModule<StateModel>(); }

// Returns null when the table or a matching row is absent; ShopLevelData then reports a rate of 0.
std::shared_ptr<GameConfig::TechnologyValue> Technology(vocabulary::TechnologyType line,
                                                        int level) {
    auto table = Tables::Get<GameConfig::TechnologyValueCfg>();
    if (!table) return nullptr;
    return table->Find([&](const GameConfig::TechnologyValue& row) {
        return row.BuffName1() == static_cast<int>(line) && row.Level() == level;
    });
}

}  // namespace

void Goods::Describe(engine::Type<Goods>& type) {
    type.Base<framework::SerializableObject>();
    type.Serialize("level", &Goods::level);
    type.Serialize("buyTimes", &Goods::buyTimes);
}

// The cached row is reused only while its id equals level, so a changed level fetches the new row.
// A failed lookup leaves the cache null and is tried again on the next call.
std::shared_ptr<GameConfig::ElemtValue> Goods::Vo() const {
    if (vo && vo->id() == level) return vo;
    vo = Tables::Row<GameConfig::ElemtValueCfg>(level);
    return vo;
}

// Growth is compound: a base of 100 with a rate of 0.1 costs 121 after two gold purchases. Level 1
// has a growth rate of its own, and a level without a row costs 0.
double Goods::originalPrice() const {
    auto row = Vo();
    if (!row) return 0;
    const double inc = level == 1 ? Tables::Basic().increase1() : Tables::Basic().increase2();
    return row->sanckGold() * std::pow(1.0 + inc, buyTimes);
}

vocabulary::QualityType Goods::quality() const {
    auto row = Vo();
    return static_cast<vocabulary::QualityType>(row ? row->QualityType() : 0);
}

void StoreComponent::Describe(engine::Type<StoreComponent>& type) {
    type.Base<framework::EntityComponent>();
    // The buy limits, BuyCount and shopLevelDatas are not saved; Init works out the limits and the
    // list again.
    type.Serialize("datas", &StoreComponent::datas);
    type.Serialize("lastVideoTime", &StoreComponent::lastVideoTime);
    type.Serialize("newElementFlag", &StoreComponent::newElementFlag);
    type.Serialize("StoreLevel", &StoreComponent::StoreLevel);
    // The saved key differs from the field name, and the value is the date on which the upgrade
    // ends. Renaming the key would lose the value in existing saves.
    type.Serialize("remainLevelUpTime", &StoreComponent::levelUpTime);
    type.Serialize("isUpgrading", &StoreComponent::isUpgrading);
    type.Listen(GameEvent::OnElementMaxLevelUpdate, &StoreComponent::OnElementMaxLevelUpdate);
    type.Listen(vocabulary::GuideEvent::OnGuideEnd, &StoreComponent::OnGuideEnd);
}

void StoreComponent::Init(framework::Entity* parent) {
    EntityComponent::Init(parent);
    // Emptied first, so that a repeated Init does not append a second set of levels.
    shopLevelDatas.clear();
    auto levels = Tables::Get<GameConfig::StoreLevelInfoCfg>();
    const int count = MaxShopLevel();
    for (int level = 1; level <= count; ++level) {
        // A level without a row still gets an entry, which keeps level n at index n - 1 for
        // GetShopLevelData.
        auto data = std::make_shared<ShopLevelData>();
        data->StoreLevelInfo = levels->Get(level);
        if (data->StoreLevelInfo) {
            data->DiscountVo = Technology(vocabulary::TechnologyType::Discount,
                                          data->StoreLevelInfo->DiscountLv());
            data->EarningVo =
                Technology(vocabulary::TechnologyType::Earnings, data->StoreLevelInfo->EarningLv());
        }
        auto previous = levels->Get(level - 1);
        // With a previous maximum of 12 the range starts at 7; with 4 the result would be -1 and
        // is raised to 1.
        data->MinSnackLv = level == 1 || !previous
                               ? 1
                               : std::max(1, previous->MaxSnackLv() - kStoreRangeBelowPrevious);
        shopLevelDatas.push_back(data);
    }
    // Brings a saved level back inside the table. The count check is needed because std::clamp has
    // undefined behaviour when the upper bound is below the lower one.
    if (count > 0) StoreLevel = std::clamp(StoreLevel, 1, count);
    // Comes last because it reads the current level's minimum, which needs both the finished list
    // and the clamped StoreLevel.
    UpdateUnlockSnack();
}

int StoreComponent::MaxShopLevel() const { return Tables::Count<GameConfig::StoreLevelInfoCfg>(); }

// Levels count from 1. Level 0 gives null, which is what PreviousInfo returns at store level 1.
std::shared_ptr<ShopLevelData> StoreComponent::GetShopLevelData(int lv) const {
    if (lv < 1 || lv > static_cast<int>(shopLevelDatas.size())) return nullptr;
    return shopLevelDatas[static_cast<size_t>(lv - 1)];
}

std::shared_ptr<ShopLevelData> StoreComponent::CurrentInfo() const {
    return GetShopLevelData(StoreLevel);
}

std::shared_ptr<ShopLevelData> StoreComponent::PreviousInfo() const {
    return GetShopLevelData(StoreLevel - 1);
}

// Ranges can overlap, and the scan runs upwards, so the lowest store level that covers the snack
// wins. An entry without a row has a maximum of 0 and never matches.
std::shared_ptr<ShopLevelData> StoreComponent::GetShopLevelInfoBySnackLv(int lv) const {
    for (const auto& data : shopLevelDatas) {
        if (data->MinSnackLv <= lv && lv <= data->MaxSnackLv()) return data;
    }
    return nullptr;
}

int StoreComponent::MinSnackLevel() const {
    auto info = CurrentInfo();
    return info ? info->MinSnackLv : 1;
}

void StoreComponent::UpdateUnlockSnack() {
    auto shop = GetCom<ShopComponent>();
    if (!shop) return;
    const int r = shop->SnackLevelRecord;
    const int t = shop->TopSnackCountRecord;
    const int m = MinSnackLevel();
    // The more snacks of the top level were held at once, the closer the diamond limit comes to
    // the record. With a record of 10, a count of 9 gives 10, a count of 5 gives 9 and a count of
    // 4 gives 8.
    const int a = t >= kTopCountForRecord ? r : t >= kTopCountForOneBelow ? r - 1 : r - 2;
    // The limit never falls below the store's lowest snack or level 2. For a record of 10, a count
    // of 6 and a minimum of 3, the diamond limit becomes 9 and the gold limit 7.
    const int d = std::max({m, std::min(a, r), kLowestTier});
    // The event goes out only when the diamond limit changes. That limit starts at 0 and d is at
    // least 2, so the first call always gets past this line.
    if (d == MaxDimondCanBuyLevel) return;
    MaxDimondCanBuyLevel = d;
    MaxGlodCanBuyLevel = std::max({m, std::min(d - 2, r), kLowestTier});
    Dispatch(ShopEvent::OnShopListUpdate);
}

// Entries are created on first request and stay in the saved list, so even a mere lookup can add
// one. Only levels from 1 to the table's row count get a new entry.
std::shared_ptr<Goods> StoreComponent::GetGoodsByLevel(int level) {
    for (const auto& goods : datas) {
        if (goods && goods->level == level) return goods;
    }
    if (level < 1 || level > Tables::Count<GameConfig::ElemtValueCfg>()) return nullptr;
    auto goods = std::make_shared<Goods>();
    goods->level = level;
    datas.push_back(goods);
    return goods;
}

// A base price of 200 with a discount rate of 0.1 gives 180; without level data the full price
// applies.
double StoreComponent::GetGoodsPrice(const Goods& goods) const {
    auto info = CurrentInfo();
    return goods.originalPrice() * (1.0 - (info ? info->DiscountRate() : 0.0f));
}

// Runs to the end of the table and ignores the buy limits, so goods that cannot be bought yet are
// listed too. Rows of another quality are left out.
std::vector<std::shared_ptr<Goods>> StoreComponent::GetSellingGoods() {
    std::vector<std::shared_ptr<Goods>> result;
    const int rows = Tables::Count<GameConfig::ElemtValueCfg>();
    for (int level = MinSnackLevel(); level <= rows; ++level) {
        auto goods = GetGoodsByLevel(level);
        if (goods && goods->Vo() && goods->quality() == vocabulary::QualityType::Normal) {
            result.push_back(goods);
        }
    }
    return result;
}

bool StoreComponent::CanBuyElementByFree() const {
    auto shop = GetCom<ShopComponent>();
    if (!shop || MaxGlodCanBuyLevel <= kFreeSnackMinGoldTier) return false;
    const double since = (framework::TimeManager::Now() - lastVideoTime).TotalSeconds();
    if (!(since > Tables::Basic().StoreVideoSpacing())) return false;
    // The record must be at least 3 above the store's lowest snack: with a minimum of 6, a record
    // of 9 passes and 8 does not.
    if (shop->SnackLevelRecord - MinSnackLevel() <= kFreeSnackMinSpread) return false;
    return Fronts::Adverts().IsInterstitialReady();
}

// Payment comes after the store level and slot checks, so a full table costs the player nothing.
// The advert route leaves before the slot check because its snack is handed over as a reward.
void StoreComponent::BuyElement(int level, BuyType buyType) {
    if (level <= 0) return;
    auto info = CurrentInfo();
    if (!info || level > info->MaxSnackLv()) {
        Dispatch(GameEvent::GameMessage, {MessageType::ShopLevelLimt});
        return;
    }
    auto shop = GetCom<ShopComponent>();
    if (!shop) return;
    if (buyType == BuyType::AdReward) {
        // The free snack is offered for one level only, the current gold limit.
        if (!CanBuyElementByFree() || level != MaxGlodCanBuyLevel) return;
        // The advert may complete after the shop room has gone.
        std::weak_ptr<StoreComponent> alive = GetCom<StoreComponent>();
        Fronts::Adverts().ShowInterstitial("Shop", [alive, level] {
            auto store = alive.lock();
            if (!store || store->IsDispos()) return;
            // The waiting time for the next free snack starts when this callback runs, not when
            // the advert is requested.
            store->lastVideoTime = framework::TimeManager::Now();
            if (auto rewards = store->GetCom<RewardComponent>()) {
                rewards->AddReward(
                    RewardData::Make(vocabulary::RewardType::Element, level, RewardSource::Shop));
            }
            Dispatch(ShopEvent::OnLastFreeTimeChange);
            Track("SnackOutput", {{"Type", "RewardVedio"}, {"Level", level}, {"DiamondUsed", 0}});
        });
        return;
    }
    auto slot = shop->FindEmptyTableSlot();
    if (!slot) {
        Dispatch(GameEvent::GameMessage, {MessageType::NoTableSlot});
        return;
    }
    auto goods = GetGoodsByLevel(level);
    if (!goods || !goods->Vo()) return;
    // Taken before buyTimes rises, so this purchase pays the current price and only the next one
    // pays more.
    const double price = GetGoodsPrice(*goods);
    long long diamonds = 0;
    if (buyType == BuyType::Dimond) {
        if (level > MaxDimondCanBuyLevel) return;
        diamonds = goods->Vo()->sanckDemond();
        if (!Player().MinusDiamond(diamonds)) return;
        Track("DiamondUsed", {{"Type", "SnackLevel"}, {"Count", diamonds}});
    } else if (buyType == BuyType::Glod) {
        // The level test comes first, so money is never touched for a level above the gold limit.
        if (level > MaxGlodCanBuyLevel || !Player().MinusMoney(price)) {
            Track("CoinLacking", {{"Level", level}});
            return;
        }
        ++goods->buyTimes;
    } else if (buyType != BuyType::Guide) {
        return;
    }
    ++BuyCount;
    auto snack = Element::Make(level, Element::State::Boxing, Element::SourceType::Buy);
    shop->AddElementOnTable(snack, slot);
    Dispatch(ShopEvent::OnBuySnack, {snack, buyType});
    Track("SnackOutput", {{"Type", "SnackShop"}, {"Level", level}, {"DiamondUsed", diamonds}});
}

void StoreComponent::QuickBuy() {
    auto shop = GetCom<ShopComponent>();
    if (!shop) return;
    auto box = Tables::Row<GameConfig::BoxValueCfg>(shop->SnackLevelRecord);
    if (!box) return;
    const int level = box->QuickBuy();
    auto goods = GetGoodsByLevel(level);
    auto price = goods ? engine::BigInt::FromDouble(GetGoodsPrice(*goods)) : std::nullopt;
    // Must be worked out before BuyElement, which can change the money, the free slots and the
    // next price. A free slot is part of the test because BuyElement reports a full table with its
    // own message.
    const bool cannotPay =
        price && shop->FindEmptyTableSlot() && Player().CurrentMoney.Value() < *price;
    BuyElement(level, BuyType::Glod);
    // Lacking money, the charm guide or the store's quick-buy page takes over.
    if (cannotPay) Dispatch(std::string_view(vocabulary::NamedEvent::QuickBuyGuideEvent));
}

bool StoreComponent::UpgradeElement(const std::shared_ptr<Element>& element, bool isFree) {
    auto shop = GetCom<ShopComponent>();
    if (!shop || !element || !shop->FindTableSlotByElement(element)) return false;
    const int target = element->Level() + UpgradeLevels;
    if (!Tables::Row<GameConfig::ElemtValueCfg>(target)) return false;
    const int price = Tables::Basic().CritDiamondPrice();
    // isFree is tested first, so a free upgrade takes no diamonds. A failed payment returns while
    // the snack is still on the table.
    if (!isFree && !Player().MinusDiamond(price)) return false;
    const int old = element->Level();
    shop->RemoveEle(element);
    if (auto rewards = GetCom<RewardComponent>()) {
        // The higher snack comes back as a reward instead of being put in the old slot: a level 5
        // snack returns as level 7.
        rewards->AddReward(RewardData::Make(vocabulary::RewardType::Element, target,
                                            RewardSource::UpgradeElement));
    }
    Track("SnackOutput",
          {{"Type", "UpgradeElement"}, {"Level", old}, {"DiamondUsed", isFree ? 0 : price}});
    return true;
}

void StoreComponent::BuyBoosts(const GameConfig::Boosts& boosts) {
    if (!Player().MinusDiamond(boosts.diamond())) return;
    Track("DiamondUsed", {{"Type", "TimeMachine"}, {"Count", boosts.diamond()}});
    auto shop = GetCom<ShopComponent>();
    auto rewards = GetCom<RewardComponent>();
    if (!shop || !rewards) return;
    // The earning speed is per second, hence the factor 3600: a speed of 50 over 2 hours pays
    // 360000.
    rewards->AddReward(RewardData::Make(vocabulary::RewardType::Glod,
                                        shop->GetOffLineEarningSpeed() * boosts.hour() * 3600.0,
                                        RewardSource::Boosts));
}

// Records the diamond limit as it stands when the event arrives; it does not work the limit out
// again.
void StoreComponent::OnElementMaxLevelUpdate() { newElementFlag = MaxDimondCanBuyLevel; }

void StoreComponent::OnGuideEnd(vocabulary::GuideStep step) {
    // BuyCount then counts the purchases made since the start guide ended. Otherwise it goes on
    // from its default of 100 in each session.
    if (step == vocabulary::GuideStep::StartGuide) BuyCount = 0;
}

// ---- Store level-up ---------------------------------------------------------------------------

bool StoreComponent::CanLevelUp() const {
    // Reaching the current level's highest snack is enough: with a maximum of 12, a record of 12
    // allows the upgrade and 11 does not.
    auto shop = GetCom<ShopComponent>();
    auto info = CurrentInfo();
    // A level without its row (a gap in the table) cannot be left: it has no price or time.
    return shop && info && info->StoreLevelInfo && StoreLevel < MaxShopLevel() &&
           shop->SnackLevelRecord >= info->MaxSnackLv();
}

bool StoreComponent::StartLevelUp() {
    if (isUpgrading || !CanLevelUp()) return false;
    // CanLevelUp has just confirmed that the current entry and its row exist, so neither pointer
    // can be null here.
    const auto& level = *CurrentInfo()->StoreLevelInfo;
    if (!Player().MinusMoney(level.Cost())) return false;
    // A date, not a countdown: the upgrade goes on while the game is closed.
    levelUpTime = framework::TimeManager::Now().AddSeconds(level.LevelUpTime());
    isUpgrading = true;
    return true;
}

// Moves the end date forward, so 600 makes the upgrade end ten minutes sooner. It does not
// complete the upgrade; FinishLevelUp still has to be called.
void StoreComponent::SpeedUpUpgrad(double second) { levelUpTime = levelUpTime.AddSeconds(-second); }

bool StoreComponent::CanFinishLevelUp() const {
    return isUpgrading && levelUpTime < framework::TimeManager::Now();
}

void StoreComponent::FinishLevelUp() {
    if (!CanFinishLevelUp()) return;
    // The flag is cleared and the level raised before the skins and the event, so listeners see
    // the new level and a repeated call stops at the check above.
    isUpgrading = false;
    ++StoreLevel;
    SetSkinsByStoreLevel(StoreLevel);
    Track("StoreLevel", {{"Level", StoreLevel}});
    Dispatch(ShopEvent::OnShopLevelUp);
}

std::vector<std::shared_ptr<GameConfig::AvatarInfo>> StoreComponent::GetStoreLevelAvatars(
    int level) const {
    std::vector<std::shared_ptr<GameConfig::AvatarInfo>> result;
    auto row = Tables::Row<GameConfig::StoreLevelInfoCfg>(level);
    auto skins = Tables::Get<GameConfig::AvatarInfoCfg>();
    if (!row || !skins) return result;
    for (const auto& skin : skins->Rows()) {
        // The last two digits of a skin id are its group: group 4 matches ids 4, 104 and 204, one
        // for each kind of furnishing.
        if (skin->id() % 100 == row->SkinGroupID()) result.push_back(skin);
    }
    return result;
}

void StoreComponent::SetSkinsByStoreLevel(int level) {
    auto avatars = GetCom<AvatarComponent>();
    if (!avatars) return;
    // Every skin of the level's group is selected, replacing what the player had chosen; a level
    // without matching skins changes nothing.
    for (const auto& skin : GetStoreLevelAvatars(level)) {
        avatars->GetAvatar(skin->id());
        avatars->SelectAvatar(skin->id());
    }
}

}  // namespace shop
