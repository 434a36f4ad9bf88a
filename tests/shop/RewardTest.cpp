/*
 * Checks what the player is given and how often: rewards by kind, offline earnings, daily and
 * level gifts, rivals, sign-in, skins, feature unlocks and technology. Many sources only queue a
 * reward in RewardComponent, and the balance or table changes when it is confirmed, so a test
 * looks either at the queue or at the result. Most calls are made twice or at a boundary on
 * purpose, because a claim has to pay once and a refused one has to leave both price and reward
 * alone.
 */
#include "ShopHarness.h"

#include "shop/Tables.h"

#include <gtest/gtest.h>

using shop::RewardData;
using shop::RewardSource;
using vocabulary::RewardEvent;
using vocabulary::RewardType;

namespace {
std::shared_ptr<RewardData> Reward(RewardType type, double value,
                                   RewardSource source = RewardSource::Lottery) {
    return RewardData::Make(type, value, source);
}
}  // namespace

TEST(Rewards, EachKindGivesWhatItSays) {
    test::Shop shop;
    auto& table = shop.Table();
    auto& rewards = shop.Com<shop::RewardComponent>();
    table.SnackLevelRecord = 3;  // gold boxes of level 2
    // For boxes the value is their number and not their level; the level, 2, comes from the snack
    // record of 3.
    rewards.ConfirmReward(Reward(RewardType::Box, 3));
    ASSERT_EQ(table.queue.size(), 3u);
    EXPECT_EQ(table.queue[0]->Level(), 2);
    EXPECT_EQ(table.queue[0]->sourceType(), shop::Element::SourceType::Reward);
    // The levels on either side of the valid range must add nothing to the queue, not even an
    // empty entry; 8 is still accepted below.
    for (double level : {0.0, 9.0}) rewards.ConfirmReward(Reward(RewardType::Element, level));
    EXPECT_EQ(table.queue.size(), 3u) << "no such snack";
    rewards.ConfirmReward(Reward(RewardType::Element, 8));
    EXPECT_EQ(table.queue.back()->Level(), 8);
    // From 8 places, 1.5 is rounded up to 2 and gives 10. The limit of 1 is tested before
    // rounding, otherwise 0.5 would become a whole place.
    rewards.ConfirmReward(Reward(RewardType::TableSlot, 1.5));
    EXPECT_EQ(table.tableSlots.Count(), 10u) << "a fraction rounds up";
    rewards.ConfirmReward(Reward(RewardType::TableSlot, 0.5));
    EXPECT_EQ(table.tableSlots.Count(), 10u) << "below 1 gives nothing";
    // Diamonds and money drop the fraction, unlike table places: 20 + 7.9 gives 27, and 100.5
    // gives 100.
    rewards.ConfirmReward(Reward(RewardType::Dimond, 7.9));
    EXPECT_EQ(shop.State().Diamond, 27);
    rewards.ConfirmReward(Reward(RewardType::Glod, 100.5));
    EXPECT_EQ(shop.State().TotleMoney.Value(), 100);
    rewards.ConfirmReward(Reward(RewardType::Buff, 2));
    EXPECT_TRUE(shop.Com<shop::BuffComponent>().HasBuff(2));
    rewards.ConfirmReward(Reward(RewardType::Avatar, 103));
    EXPECT_EQ(shop.Com<shop::AvatarComponent>().GetAvatardata(103)->state.Value(),
              vocabulary::AvatarState::Owned);
    rewards.ConfirmReward(shop::BoxRewardData::Make(RewardSource::FreeSnackX4, 4, 4));
    // Three gold boxes and the level 8 snack were waiting, so the four new ones make 8.
    EXPECT_EQ(table.queue.size(), 8u);
    EXPECT_EQ(table.queue.back()->Level(), 4);
    EXPECT_FALSE(Reward(RewardType::Glod, 1, RewardSource::OffLineReward)->CanDouble());
    EXPECT_TRUE(Reward(RewardType::Glod, 1, RewardSource::DailyPaper)->CanDouble());
}

TEST(Rewards, ConfirmingAllGivesEachQueuedRewardOnce) {
    test::Shop shop;
    auto& rewards = shop.Com<shop::RewardComponent>();
    auto first = Reward(RewardType::Dimond, 1);
    auto second = Reward(RewardType::Dimond, 10);
    rewards.AddRewards({first, second});
    // A listener of the first confirms the second meanwhile and queues a third.
    framework::EventManager::Instance().GetDispatcher<RewardEvent>().AddListener(
        framework::EventManager::KeyOf(RewardEvent::OnHandleReward), [&](const engine::Args& args) {
            // The listener changes the queue while ConfirmAllRewards is still at work on it. That
            // method therefore cannot trust positions to stay put, must skip a reward that was
            // confirmed meanwhile, and must not simply run until the queue is empty, or the third
            // reward would be paid in the same pass.
            if (engine::ArgAs<std::shared_ptr<RewardData>>(args[0]) == first) {
                rewards.ConfirmReward(second);
                rewards.AddReward(Reward(RewardType::Dimond, 100));
            }
            return std::any{};
        });
    rewards.ConfirmAllRewards();
    EXPECT_EQ(shop.State().Diamond, 20 + 1 + 10);
    ASSERT_EQ(rewards.rewards.size(), 1u) << "queued meanwhile, it waits";
    rewards.ConfirmAllRewards();
    EXPECT_EQ(shop.State().Diamond, 131);
    rewards.ConfirmReward();
    EXPECT_EQ(shop.State().Diamond, 131) << "an empty queue gives nothing";
}

TEST(OfflineEarnings, AnHourAtLeastAndAtMostTheTablesHours) {
    test::Shop shop;
    auto& rewards = shop.Com<shop::RewardComponent>();
    shop.Table().PutElementOnShelf(shop.Place(3));
    shop.Tick(0.1f);
    const double speed = shop.Table().GetOffLineEarningSpeed();
    ASSERT_GT(speed, 0);
    // 59 minutes fall short of the one hour minimum and credit nothing. The 30 hours that follow
    // are cut to the limit of 8.
    shop.Run().Device().Advance(59 * 60);
    shop.State().OnApplicationPause(false);
    EXPECT_EQ(rewards.OffLineReward, 0.0);
    shop.Run().Device().Advance(30 * 3600);
    test::Heard<vocabulary::GameStateEvent> heard;
    shop.State().OnApplicationPause(false);
    EXPECT_DOUBLE_EQ(rewards.OffLineReward, 8 * 3600 * speed);
    EXPECT_EQ(heard.Count(vocabulary::GameStateEvent::OnOffLineReward), 1);

    // 20 - 16 leaves 4 diamonds, one short of the price. A refused payment has to keep the waiting
    // earnings, so that the player can still claim them another way.
    shop.State().MinusDiamond(16);
    rewards.GetOfflineReward(shop::OffLineRewardType::Diamond);
    EXPECT_DOUBLE_EQ(rewards.OffLineReward, 8 * 3600 * speed) << "4 diamonds cannot pay 5";
    EXPECT_TRUE(rewards.rewards.empty());
    // The video doubles the sum, so 16 hours' worth is queued. Setting OffLineReward to 0 in the
    // same step is what makes the Normal claim below find nothing.
    rewards.GetOfflineReward(shop::OffLineRewardType::FreeVideo);
    EXPECT_EQ(rewards.OffLineReward, 0.0);
    ASSERT_EQ(rewards.rewards.size(), 1u);
    EXPECT_DOUBLE_EQ(rewards.rewards[0]->value, 2 * 8 * 3600 * speed);
    EXPECT_EQ(rewards.rewards[0]->source, RewardSource::OffLineReward);
    rewards.GetOfflineReward(shop::OffLineRewardType::Normal);
    EXPECT_EQ(rewards.rewards.size(), 1u) << "nothing waits any more";
}

TEST(Rewards, LevelDiamondsOldestFirstVipDiamondsDailyAndTheCharm) {
    test::Shop shop;
    auto& rewards = shop.Com<shop::RewardComponent>();
    rewards.levelDiamonds = {2, 4};
    // Each call takes one level from the front of the list: level 2 pays 5, then level 4 pays 10.
    rewards.GiveLvUpDiamond();
    rewards.GiveLvUpDiamond();
    ASSERT_EQ(rewards.rewards.size(), 2u);
    EXPECT_EQ(rewards.rewards[0]->value, 5);
    EXPECT_EQ(rewards.rewards[1]->value, 10);

    rewards.LeftLotteryTimes = 0;
    rewards.OnNewDay();
    EXPECT_EQ(rewards.LeftLotteryTimes, 3);
    EXPECT_EQ(rewards.VipDiamondReward, 5);
    // Collecting moves the 5 diamonds into the reward queue and zeroes the waiting amount, so a
    // second call that day has nothing left to give.
    rewards.GetVipDailyReward();
    EXPECT_EQ(rewards.VipDiamondReward, 0);
    EXPECT_EQ(rewards.rewards.back()->source, RewardSource::VIP);

    // The rewards queued above are not confirmed, so the balance is still 20 and the price of 10
    // leaves 10.
    rewards.BuyCharm(false);
    EXPECT_EQ(shop.State().Diamond, 10);
    EXPECT_EQ(shop.Com<shop::BuffComponent>().GetBuff(2)->timer, 300.0f);
    // The free charm adds another 300 s without touching the balance. At 600 s the timer is full,
    // and the next purchase has to be refused before any diamonds are taken.
    rewards.BuyCharm(true);
    EXPECT_EQ(shop.Com<shop::BuffComponent>().GetBuff(2)->timer, 600.0f);
    rewards.BuyCharm(false);
    EXPECT_EQ(shop.State().Diamond, 10)
        << "at its longest the charm costs nothing and does nothing";
}

TEST(Rivals, RewardsNeedEarningsAndTheRecordAndMovingOnNeedsTheWholeGroup) {
    test::Shop shop;
    auto& rivals = shop.Com<shop::CompetitorComponent>();
    auto& state = shop.State();
    test::Messages messages;
    state.AddMoney(2000);
    // The 2000 earned would do for this reward; the snack record alone holds it back.
    rivals.GiveReward(1);
    EXPECT_TRUE(messages.Has(vocabulary::MessageType::CantGiveReward)) << "record 1 is below 2";
    shop.Table().SnackLevelRecord = 4;
    EXPECT_EQ(rivals.GetFirstCanTakeReward()->id(), 1);
    // Id 1 is asked for twice: the repeat adds neither a reward nor a message, which leaves two
    // rewards and the one message from before.
    for (int id : {1, 1, 2}) rivals.GiveReward(id);
    EXPECT_EQ(shop.Com<shop::RewardComponent>().rewards.size(), 2u) << "taken once";
    EXPECT_EQ(messages.Codes().size(), 1u) << "and quietly the second time";
    EXPECT_FALSE(rivals.CanChangeCompetitro()) << "the third of the group is missing";
    rivals.GiveReward(3);
    EXPECT_TRUE(rivals.CanChangeCompetitro());
    rivals.NextCompetitor();
    EXPECT_EQ(rivals.CurCompetitorID, 2);
    EXPECT_EQ(state.TotleMoney.Value(), 3000) << "the beaten rival's earnings join the player's";
    EXPECT_TRUE(rivals.CanTakeReward(4)) << "3000 now reaches the next group";
    EXPECT_EQ(rivals.GetRewards(2).size(), 3u);
    // Assigning the row also moves CurCompetitorID, so the id and the row cannot disagree.
    rivals.CurCompetitor = shop::Tables::Row<GameConfig::CompetitorDefCfg>(3);
    EXPECT_EQ(rivals.CurCompetitorID, 3);
    // A billion rules out missing earnings as the reason for the refusal.
    state.AddMoney(1e9);
    EXPECT_FALSE(rivals.CanChangeCompetitro()) << "the last rival stays";
}

TEST(Signin, OneStepAClaimingDayTheSeventhPaysTwice) {
    test::Shop shop;
    auto& signin = shop.Com<shop::SigninComponent>();
    auto& rewards = shop.Com<shop::RewardComponent>();
    signin.Signin();
    signin.Signin();
    EXPECT_EQ(signin.SignidedCount, 1);
    EXPECT_EQ(rewards.rewards.size(), 1u);
    EXPECT_FALSE(signin.NeedSignin());
    // A new day has to come before each claim, because a claim blocks further ones until then.
    // Seven claims give eight rewards: index 6 is the skin of day 7 and index 7 its 50 diamonds.
    for (int day = 2; day <= 7; ++day) {
        signin.OnNewDay();
        signin.Signin();
    }
    EXPECT_EQ(signin.SignidedCount, 7);
    EXPECT_EQ(rewards.rewards.size(), 8u) << "day 7 queues a skin and diamonds";
    EXPECT_EQ(rewards.rewards[6]->type, RewardType::Avatar);
    EXPECT_EQ(rewards.rewards[7]->value, 50);
    signin.OnNewDay();
    EXPECT_FALSE(signin.NeedSignin()) << "the ladder is finished";

    test::Heard<vocabulary::SigninEvent> heard;
    // Four tries on a ladder of three steps: the last one neither counts nor fires. The queue
    // grows from 8 to 10 because only two of the steps have a row to pay from.
    for (int day = 0; day < 4; ++day) {
        signin.ThreeDaySignin();
        signin.OnNewDay();
    }
    EXPECT_EQ(signin.threeDaySigninded, 3);
    EXPECT_EQ(heard.Count(vocabulary::SigninEvent::OnThreeDaySignined), 3);
    EXPECT_EQ(rewards.rewards.size(), 10u) << "row 103 is missing: the step counts, nothing paid";
}

TEST(Skins, OwnedFromTheStartSelectedOnlyWhenOwnedAndTasksPaidOnce) {
    test::Shop shop;
    auto& avatars = shop.Com<shop::AvatarComponent>();
    using vocabulary::AvatarState;
    using vocabulary::AvatarType;
    for (AvatarType kind : {AvatarType::Shelf, AvatarType::Table, AvatarType::Floor}) {
        EXPECT_EQ(avatars.GetCurrentAvatar(kind)->state.Value(), AvatarState::Owned);
        EXPECT_EQ(avatars.GetCurrentAvatarID(kind), 1);
    }
    // A skin's uid is its kind times 100 plus its index, so 2 belongs to kind 0 and 103 is the
    // third table skin. GetCurrentAvatarID returns the index alone, 3 in that case.
    EXPECT_EQ(avatars.GetAvatardata(2)->state.Value(), AvatarState::UnLock) << "its row's state";
    EXPECT_FALSE(avatars.SelectAvatar(101)) << "already current";
    EXPECT_FALSE(avatars.SelectAvatar(102)) << "not owned";
    EXPECT_FALSE(avatars.CanFinishTask(1));
    avatars.GetAvatar(102);
    avatars.UnLockAvatar(103);
    EXPECT_TRUE(avatars.GetAvatardata(103)->isNew);
    avatars.GetAvatar(103);
    EXPECT_TRUE(avatars.SelectAvatar(103));
    EXPECT_EQ(avatars.GetCurrentAvatarID(AvatarType::Table), 3);
    avatars.GetReward(1);
    avatars.GetReward(1);
    EXPECT_EQ(shop.Com<shop::RewardComponent>().rewards.size(), 1u);
    EXPECT_EQ(shop.Com<shop::RewardComponent>().rewards[0]->type, RewardType::Glod);

    // A player level's skin is unlocked at the next start, not owned.
    shop.State().Level = 3;
    // Puts the skin back to locked by writing the stored value itself, so that InitAvatarData
    // meets a locked skin and a player of level 3, as at a start.
    avatars.avatarDatas.Find(103)->get()->state._value = AvatarState::Lock;
    avatars.InitAvatarData();
    EXPECT_EQ(avatars.GetAvatardata(103)->state.Value(), AvatarState::UnLock);

    auto& album = shop.Com<shop::SkinPhotoComponent>();
    auto photo = std::make_shared<shop::SkinPhotoData>();
    photo->ID = 1;
    album.AddPhoto(photo);
    // A separate object with the same ID: the album tells photos apart by ID and not by pointer.
    auto again = std::make_shared<shop::SkinPhotoData>();
    again->ID = 1;
    album.AddPhoto(again);
    EXPECT_EQ(album.GetPhotos().size(), 1u);
}

TEST(Unlocks, EachFeatureOpensOnceAtItsThresholdInFeatureOrder) {
    // Condition 1 compares Value with the player's level and condition 2 with the snack record.
    // Raising the level to 3 opens row 3 alone, level 4 repeats nothing, and placing a level 3
    // snack opens rows 1 and 2 in that order.
    test::Shop shop(
        test::Tables{{"UnlockInfoCfg", "id,Type,Condition,Value\n1,1,2,3\n2,2,2,3\n3,3,1,3\n"}});
    auto& unlocks = shop.Com<shop::UnLockComponent>();
    test::Heard<vocabulary::UnlockEvent> heard;
    shop.State().Level = 2;
    EXPECT_FALSE(unlocks.IsUnlock(vocabulary::UnlockType::TimeMachine));
    shop.State().Level = 3;
    EXPECT_TRUE(unlocks.IsUnlock(vocabulary::UnlockType::TimeMachine));
    shop.State().Level = 4;
    EXPECT_EQ(heard.calls.size(), 1u);
    shop.Place(3);
    ASSERT_EQ(heard.calls.size(), 3u) << "one record opens two features";
    auto second = engine::ArgAs<std::shared_ptr<shop::UnLockData>>(heard.calls[1].second[0]);
    auto third = engine::ArgAs<std::shared_ptr<shop::UnLockData>>(heard.calls[2].second[0]);
    EXPECT_EQ(second->UnlockType(), vocabulary::UnlockType::ShopLevelUp);
    EXPECT_EQ(third->UnlockType(), vocabulary::UnlockType::Lottery);
}

TEST(Technology, OneLevelAfterTheOtherForMoney) {
    test::Shop shop;
    auto& tech = shop.Com<shop::TechnologyComponent>();
    using vocabulary::TechnologyType;
    auto earnings1 = tech.GetTechnologyVo(TechnologyType::Earnings, 1);
    auto earnings2 = tech.GetTechnologyVo(TechnologyType::Earnings, 2);
    // IsCanBuy is about the order of levels and not about money: it holds here although the
    // purchase below fails for lack of it.
    EXPECT_TRUE(tech.IsCanBuy(*earnings1));
    EXPECT_TRUE(tech.IsLock(*earnings2));
    EXPECT_FALSE(tech.IsOwned(*earnings1));
    test::Messages messages;
    tech.BuyTechnology(*earnings1);
    EXPECT_TRUE(messages.Has(vocabulary::MessageType::NoEnoughMoney));
    shop.State().AddMoney(1000);
    tech.BuyTechnology(*earnings2);
    EXPECT_EQ(tech.CurLevel(TechnologyType::Earnings), 0) << "not the next level";
    tech.BuyTechnology(*earnings1);
    EXPECT_EQ(tech.GetCurTechnologyVo(TechnologyType::Earnings), earnings1);
    EXPECT_EQ(tech.GetCurTechnologyVo(TechnologyType::Discount), nullptr);
    EXPECT_FLOAT_EQ(tech.GetCurEarningsRate(), 0.1f);
    EXPECT_FLOAT_EQ(
        shop.Com<shop::BuffComponent>().GetValueByType(vocabulary::BuffType::EarningsMultiplied),
        0.2f)
        << "bought technology changes no rate";
    // Level 1 cost 300 of the 1000; the refused purchase of level 2 took nothing.
    EXPECT_EQ(shop.State().CurrentMoney.Value(), 700);
}
