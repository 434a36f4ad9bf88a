/*
 * Checks the rules of the store and of buffs: purchase tiers, prices, refusals, the free snack,
 * quick buy, upgrades, boosts and timed effects. Each test builds its own shop, sets records,
 * money or clock directly to reach the case it needs, and compares the outcome with numbers worked
 * out from the tables. Event recorders are created just before the action of interest, because
 * they hear only what is raised while they live. Tests about tiers, discounts and level-ups use a
 * thirty-level table, the others mostly the small ones.
 */
#include "ShopHarness.h"

#include "shop/Tables.h"

#include <gtest/gtest.h>

#include <cmath>

using shop::Element;
using vocabulary::BuyType;
using vocabulary::MessageType;
using State = shop::Element::State;

namespace {

// Thirty normal snacks and one advance, priced 100 × 3^(level - 1), so that every tier exists.
test::Tables ThirtySnacks() {
    // Columns are found by their header names, so these tables can leave out some that the small
    // ones have.
    std::string snacks = "id,QualityType,sanckGold,sanckDemond,sanckEarning,GuestReflash\n";
    for (int level = 1; level <= 30; ++level) {
        // The top price, 100 × 3^29, is about 6.9e15 and still below 2^53, so a double holds it
        // exactly.
        snacks += fmt::format("{},0,{},{},{},1\n", level, 100 * std::pow(3.0, level - 1), level,
                              10 * level);
    }
    snacks += "31,1,0,50,1000,1\n";
    std::string boxes = "id,PaperBoxReward,GoldBoxReward,QuickBuy\n";
    // Runs to 31 so that the advance snack has a box row too.
    for (int level = 1; level <= 31; ++level) boxes += fmt::format("{},1,1,1\n", level);
    return {{"ElemtValueCfg", snacks},
            {"BoxValueCfg", boxes},
            {"StoreLevelInfoCfg",
             "id,MaxSnackLv,LevelUpTime,Cost,EarningLv,CharmRate,DiscountLv,SkinGroupID\n"
             "1,30,1800,1000,0,0,0,1\n2,30,600,1000,1,0.5,1,2\n"}};
}

// Writes the records straight into the table component and has the store work out its tiers from
// them, with no need to merge up to that level.
void SetRecords(test::Shop& shop, int record, int topCount) {
    shop.Table().SnackLevelRecord = record;
    shop.Table().TopSnackCountRecord = topCount;
    auto& store = shop.Com<shop::StoreComponent>();
    // Cleared so that a case with a lower record does not start from the tier of the one before;
    // the cases below go from 8 down to 2.
    store.MaxDimondCanBuyLevel = 0;
    store.UpdateUnlockSnack();
}

}  // namespace

TEST(StoreTiers, TheRecordLessTwoAndTwoBelowThatLiftedAtTheTop) {
    test::Shop shop(ThirtySnacks());
    struct Case {
        int record, top, diamond, gold;
    };
    // Record 10 gives 10 - 2 = 8 for diamonds and 8 - 2 = 6 for gold. Records 1 and 2 stop at the
    // floor of 2. At the top record of 30 the count lifts both tiers by one from 5 and by two from
    // 9, and the cases sit on both sides of each step.
    const Case cases[] = {{10, 0, 8, 6},   {1, 0, 2, 2},    {2, 0, 2, 2},   {30, 4, 28, 26},
                          {30, 5, 29, 27}, {30, 8, 29, 27}, {30, 9, 30, 28}};
    auto& store = shop.Com<shop::StoreComponent>();
    for (const auto& c : cases) {
        SetRecords(shop, c.record, c.top);
        EXPECT_EQ(store.MaxDimondCanBuyLevel, c.diamond) << c.record << "/" << c.top;
        EXPECT_EQ(store.MaxGlodCanBuyLevel, c.gold) << c.record << "/" << c.top;
    }
    // Created after the loop, so it hears only the repeated call, which finds the tiers as they
    // were.
    test::Heard<vocabulary::ShopEvent> heard;
    store.UpdateUnlockSnack();
    EXPECT_EQ(heard.Count(vocabulary::ShopEvent::OnShopListUpdate), 0) << "nothing changed";
}

TEST(StorePrices, RiseWithEachGoldPurchaseAndFallWithTheStoreLevel) {
    test::Shop shop(ThirtySnacks());
    auto& store = shop.Com<shop::StoreComponent>();
    // Gives gold tier 6, so levels 1 and 2 can both be bought for gold.
    SetRecords(shop, 10, 0);
    // Enough money that no purchase here fails for lack of it.
    shop.State().AddMoney(1e9);
    auto one = store.GetGoodsByLevel(1);
    auto two = store.GetGoodsByLevel(2);
    EXPECT_DOUBLE_EQ(store.GetGoodsPrice(*one), 100);
    store.BuyElement(1, BuyType::Glod);
    store.BuyElement(2, BuyType::Glod);
    // The rates are 0.04 and 0.07 in BasicDateCfg, so the prices become 104 and 321.
    EXPECT_NEAR(store.GetGoodsPrice(*one), 100 * 1.04, 1e-4) << "level 1 rises by increase1";
    EXPECT_NEAR(store.GetGoodsPrice(*two), 300 * 1.07, 1e-4) << "others by increase2";
    store.BuyElement(2, BuyType::Dimond);
    // The goods were fetched before the purchases, so the store has to keep its count in that same
    // object.
    EXPECT_EQ(two->buyTimes, 1) << "diamonds do not raise the price";
    EXPECT_EQ(store.GetSellingGoods().size(), 30u) << "normal snacks only";
    // Set directly, without the upgrade and its cost. DiscountLv 1 takes 5% off the raised price:
    // 321 × 0.95 = 304.95.
    store.StoreLevel = 2;
    EXPECT_NEAR(store.GetGoodsPrice(*two), 300 * 1.07 * (1 - 0.05), 1e-4);
    // The level before has a ceiling of 30, so levels 25 to 30 are on sale, six in all.
    EXPECT_EQ(store.GetSellingGoods().size(), 6u) << "from five below the last level's ceiling";
    EXPECT_EQ(store.GetGoodsByLevel(99), nullptr);
}

TEST(StorePurchases, RefusalsInTheirOrder) {
    // A single store level with a ceiling of 4, so level 5 is refused whatever the means of
    // payment.
    test::Shop shop(test::Tables{{"StoreLevelInfoCfg", "id,MaxSnackLv\n1,4\n"}});
    auto& store = shop.Com<shop::StoreComponent>();
    auto& table = shop.Table();
    SetRecords(shop, 6, 0);  // diamond tier 4, gold tier 2
    test::Messages messages;
    store.BuyElement(5, BuyType::Guide);
    EXPECT_TRUE(messages.Has(MessageType::ShopLevelLimt));
    const auto money = shop.State().CurrentMoney.Value();
    store.BuyElement(3, BuyType::Glod);
    EXPECT_EQ(shop.State().CurrentMoney.Value(), money) << "above the gold tier";
    EXPECT_EQ(shop.Fronts().events.back().name, "CoinLacking");
    store.BuyElement(4, BuyType::Guide);
    EXPECT_EQ(table.GetElementCountByLevel(4), 1) << "the guide pays nothing and knows no tier";
    store.BuyElement(4, BuyType::Dimond);
    // Level 4 costs 8 diamonds; had the guide's purchase been charged, fewer than 12 would be
    // left.
    EXPECT_EQ(shop.State().Diamond, 20 - 8);
    auto bought = table.GetTableElements().back();
    EXPECT_EQ(bought->state(), State::Boxing);
    EXPECT_EQ(bought->sourceType(), Element::SourceType::Buy);
    // Place returns null once no table place is free, which ends the loop.
    while (shop.Place(1)) {
    }
    // The limit message from the first purchase must go, or the last check would pass on it.
    messages.heard.calls.clear();
    for (BuyType type : {BuyType::Glod, BuyType::Dimond, BuyType::Guide}) {
        store.BuyElement(1, type);
    }
    // The exact list shows one message per attempt and nothing else, whichever way of paying was
    // tried.
    EXPECT_EQ(messages.Codes(), std::vector<MessageType>(3, MessageType::NoTableSlot));
    // The table is still full, yet the answer is the level limit, so that check comes first.
    store.BuyElement(9, BuyType::Glod);
    EXPECT_TRUE(messages.Has(MessageType::ShopLevelLimt)) << "checked before the table";
}

TEST(StoreFreeSnack, OfferedAboveTheFourthTierAfterTheSpacingWithAnAdvertReady) {
    test::Shop shop(ThirtySnacks());
    auto& store = shop.Com<shop::StoreComponent>();
    SetRecords(shop, 6, 0);
    // The advert is ready from the start, so the first refusal can only come from the tier.
    shop.Fronts().interstitialReady = true;
    EXPECT_FALSE(store.CanBuyElementByFree()) << "gold tier 2";
    SetRecords(shop, 10, 0);
    ASSERT_TRUE(store.CanBuyElementByFree());
    test::Heard<vocabulary::ShopEvent> heard;
    store.BuyElement(5, BuyType::AdReward);
    // The tier is 6 here, and asking for level 5 leaves no reward behind.
    EXPECT_TRUE(shop.Com<shop::RewardComponent>().rewards.empty()) << "only the gold tier's level";
    store.BuyElement(6, BuyType::AdReward);
    ASSERT_EQ(shop.Com<shop::RewardComponent>().rewards.size(), 1u);
    EXPECT_EQ(shop.Com<shop::RewardComponent>().rewards[0]->value, 6);
    EXPECT_EQ(heard.Count(vocabulary::ShopEvent::OnLastFreeTimeChange), 1);
    EXPECT_TRUE(shop.Table().GetTableElements().empty()) << "it arrives with the reward";
    // StoreVideoSpacing is 90. Exactly 90 is still too early and 91 is enough, so the comparison
    // is strict.
    shop.Run().Device().Advance(90);
    EXPECT_FALSE(store.CanBuyElementByFree()) << "not before the spacing has passed";
    shop.Run().Device().Advance(1);
    EXPECT_TRUE(store.CanBuyElementByFree());
    shop.Fronts().interstitialReady = false;
    EXPECT_FALSE(store.CanBuyElementByFree());
}

TEST(StoreQuickBuy, LackingMoneyAsksForTheGuide) {
    test::Shop shop;
    int asked = 0;
    // Named events share the dispatcher found under nullptr, not one belonging to an enumeration.
    framework::EventManager::Instance().GetDispatcher(nullptr).AddListener(
        framework::EventManager::KeyOf(vocabulary::NamedEvent::QuickBuyGuideEvent),
        [&](const engine::Args&) {
            ++asked;
            return std::any{};
        });
    auto& store = shop.Com<shop::StoreComponent>();
    // The first snack costs 100 of the starting 200, so this purchase goes through without asking.
    store.QuickBuy();
    EXPECT_EQ(shop.Table().GetElementCountByLevel(1), 1);
    EXPECT_EQ(asked, 0);
    // Takes whatever is left, so the second attempt cannot pay. It must ask for the guide once and
    // add no snack.
    shop.State().MinusMoney(shop.State().CurrentMoney.Value().ToDouble());
    store.QuickBuy();
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(shop.Table().GetElementCountByLevel(1), 1);
}

TEST(StoreUpgrade, TwoLevelsUpRefusedBeforePayingWhenItCannotBe) {
    test::Shop shop;
    auto& store = shop.Com<shop::StoreComponent>();
    auto& rewards = shop.Com<shop::RewardComponent>();
    // An upgrade goes up two levels, and the small table ends at 8.
    auto near = shop.Place(7);
    EXPECT_FALSE(store.UpgradeElement(near, false)) << "level 9 has no row";
    EXPECT_EQ(shop.State().Diamond, 20) << "nothing paid";
    EXPECT_TRUE(shop.Table().FindTableSlotByElement(near)) << "nothing removed";
    auto gone = Element::Make(2, State::Idle, Element::SourceType::Normal);
    // The second argument waives the price, so payment cannot be the reason for this refusal.
    EXPECT_FALSE(store.UpgradeElement(gone, true)) << "not on the table";
    EXPECT_TRUE(store.UpgradeElement(shop.Place(1), false));
    // The price is CritDiamondPrice, 12, which leaves 8 for the next attempt.
    EXPECT_EQ(shop.State().Diamond, 20 - 12);
    auto idle = shop.Place(2);
    EXPECT_FALSE(store.UpgradeElement(idle, false)) << "8 diamonds cannot pay 12";
    EXPECT_TRUE(shop.Table().FindTableSlotByElement(idle));
    // The same snack is tried again without payment, which shows that the refusal left it usable.
    EXPECT_TRUE(store.UpgradeElement(idle, true));
    EXPECT_FALSE(shop.Table().FindTableSlotByElement(idle));
    // The old snack leaves the table at once and the new one, 2 + 2 = 4, waits as a reward.
    EXPECT_EQ(rewards.rewards.back()->value, 4);
    EXPECT_EQ(rewards.rewards.back()->source, shop::RewardSource::UpgradeElement);
}

TEST(StoreLevelUp, PaidTimedSpedUpAndFinishedWithTheLevelsSkins) {
    test::Shop shop(ThirtySnacks());
    auto& store = shop.Com<shop::StoreComponent>();
    EXPECT_FALSE(store.CanLevelUp()) << "the record is below the level's ceiling";
    // Both store levels have a ceiling of 30, so a record of 30 opens the upgrade.
    shop.Table().SnackLevelRecord = 30;
    ASSERT_TRUE(store.CanLevelUp());
    test::Messages messages;
    EXPECT_FALSE(store.StartLevelUp()) << "200 money cannot pay 1000";
    EXPECT_TRUE(messages.Has(MessageType::NoEnoughMoney));
    shop.State().AddMoney(1000);
    ASSERT_TRUE(store.StartLevelUp());
    EXPECT_FALSE(store.StartLevelUp()) << "one upgrade at a time";
    // 1200 less the cost of 1000; the refused second start took nothing.
    EXPECT_EQ(shop.State().CurrentMoney.Value(), 200);
    // Three times 600 makes up the LevelUpTime of 1800, and one more on the clock carries it past
    // the end.
    for (int i = 0; i < 3; ++i) store.SpeedUpUpgrad(600);
    shop.Run().Device().Advance(1);
    ASSERT_TRUE(store.CanFinishLevelUp());
    test::Heard<vocabulary::AvatarEvent> skins;
    test::Heard<vocabulary::ShopEvent> shopEvents;
    store.FinishLevelUp();
    EXPECT_EQ(store.StoreLevel, 2);
    EXPECT_EQ(shopEvents.Count(vocabulary::ShopEvent::OnShopLevelUp), 1);
    auto& avatars = shop.Com<shop::AvatarComponent>();
    EXPECT_EQ(avatars.GetCurrentAvatarID(vocabulary::AvatarType::Shelf), 2);
    EXPECT_EQ(avatars.GetCurrentAvatarID(vocabulary::AvatarType::Table), 2);
    // Store level 2 names skin group 2, whose row lists three skins, and each raises one change.
    EXPECT_EQ(skins.Count(vocabulary::AvatarEvent::OnAvatarChanage), 3);
    EXPECT_FALSE(store.CanLevelUp()) << "the last level";
    // The shares add up to 0.3, EarningLv having gone from 0 to 1 with the new store level.
    EXPECT_NEAR(
        shop.Com<shop::BuffComponent>().GetValueByType(vocabulary::BuffType::EarningsMultiplied),
        0.2 + 0.1, 1e-6)
        << "VIP and the level's earnings rate";
}

TEST(StoreBoosts, TradeDiamondsForHoursOfOfflineEarnings) {
    test::Shop shop;
    auto& store = shop.Com<shop::StoreComponent>();
    // Gives the shop something to earn from, and the speed is read before the purchase for
    // comparison.
    shop.Place(3);
    const double speed = shop.Table().GetOffLineEarningSpeed();
    auto boosts = shop::Tables::Row<GameConfig::BoostsCfg>(1);
    store.BuyBoosts(*boosts);
    EXPECT_EQ(shop.State().Diamond, 0);
    auto reward = shop.Com<shop::RewardComponent>().rewards.back();
    // The row grants 2 hours for 20 diamonds, so the reward is 7200 seconds of earnings at that
    // speed.
    EXPECT_DOUBLE_EQ(reward->value, speed * 2 * 3600);
    store.BuyBoosts(*boosts);
    EXPECT_EQ(shop.Com<shop::RewardComponent>().rewards.size(), 1u) << "no diamonds left";
}

TEST(Buffs, GrantsExtendToTheMaximumAndRunOut) {
    test::Shop shop;
    auto& buffs = shop.Com<shop::BuffComponent>();
    test::Heard<vocabulary::BuffEvent> heard;
    buffs.AddBuff(1);
    buffs.AddBuff(1);
    // Two grants of 300 reach the maximum of 600 exactly; the third has no room left but still
    // raises an update.
    EXPECT_EQ(buffs.GetBuff(1)->timer, 600.0f);
    buffs.AddBuff(1);
    EXPECT_EQ(buffs.GetBuff(1)->timer, 600.0f) << "never beyond BuffMaxTime";
    EXPECT_EQ(heard.Count(vocabulary::BuffEvent::OnAddBuff), 1);
    EXPECT_EQ(heard.Count(vocabulary::BuffEvent::OnBuffUpdate), 2);
    buffs.AddBuff(4);
    // Row 4 has a BuffTime of 100 and a BuffMaxTime of 50, so the cap applies neither to the first
    // grant nor as a cut afterwards.
    EXPECT_EQ(buffs.GetBuff(4)->timer, 100.0f) << "a first grant keeps its whole time";
    buffs.AddBuff(4);
    EXPECT_EQ(buffs.GetBuff(4)->timer, 100.0f) << "another grant never takes time away";
    // Buff 3 was not granted, and -1 stands for no time at all, apart from a timer that has
    // reached 0.
    EXPECT_EQ(buffs.GetBuffTimeByType(vocabulary::BuffType::AutoMerge), -1.0f);
    EXPECT_FLOAT_EQ(buffs.GetValueByType(vocabulary::BuffType::SpeedMultiplied), 0.5f);
    // Buff 1 adds its value of 1 to the 0.2 that is there without it.
    EXPECT_FLOAT_EQ(buffs.GetValueByType(vocabulary::BuffType::EarningsMultiplied), 1.2f);

    // Less than the coming frame of 0.5, so this buff ends in that one frame. Buff 1 has plenty of
    // time left, which keeps the recorded order to two entries.
    buffs.GetBuff(4)->timer = 0.3f;
    test::Heard<vocabulary::LanterMes> lantern;
    std::vector<int> order;
    framework::EventManager::Instance().GetDispatcher<vocabulary::LanterMes>().AddListener(
        framework::EventManager::KeyOf(vocabulary::LanterMes::BuffEnd), [&](const engine::Args&) {
            order.push_back(1);
            return std::any{};
        });
    framework::EventManager::Instance().GetDispatcher<vocabulary::BuffEvent>().AddListener(
        framework::EventManager::KeyOf(vocabulary::BuffEvent::OnRemoveBuff),
        [&](const engine::Args&) {
            order.push_back(2);
            return std::any{};
        });
    shop.Tick(0.5f);
    EXPECT_FALSE(buffs.HasBuff(4));
    EXPECT_EQ(order, (std::vector<int>{1, 2})) << "the lantern hears first";
    EXPECT_EQ(
        engine::ArgAs<vocabulary::BuffType>((*lantern.Last(vocabulary::LanterMes::BuffEnd))[0]),
        vocabulary::BuffType::AdvanceShelf);
}

TEST(Buffs, AutoMergeEveryOneAndAHalfSecondsOnTheMainWindowOnly) {
    test::Shop shop;
    auto& buffs = shop.Com<shop::BuffComponent>();
    buffs.AddBuff(3);
    // Enough for two merges, so the count at the end also shows that one interval makes only one.
    for (int i = 0; i < 4; ++i) shop.Place(1);
    auto& table = shop.Table();
    vocabulary::ScreenState::Current().currentWindow = vocabulary::WindowType::Store;
    // Twenty frames of 0.25 make 5 seconds, more than three intervals.
    shop.Tick(0.25f, 20);
    EXPECT_EQ(table.GetElementCountByLevel(2), 0);
    vocabulary::ScreenState::Current().currentWindow = vocabulary::WindowType::Main;
    shop.Guide().IsGuiding = true;
    shop.Tick(0.25f, 20);
    EXPECT_EQ(table.GetElementCountByLevel(2), 0) << "not during a guide step";
    shop.Guide().IsGuiding = false;
    // Five frames make 1.25 seconds, just short of 1.5, and the sixth completes it. Time spent in
    // the store or a guide step has not counted, or the merge would come sooner. A step of 0.25 is
    // exact in binary, so the sum meets 1.5 without rounding.
    shop.Tick(0.25f, 5);
    EXPECT_EQ(table.GetElementCountByLevel(2), 0);
    shop.Tick(0.25f);
    EXPECT_EQ(table.GetElementCountByLevel(2), 1);
}
