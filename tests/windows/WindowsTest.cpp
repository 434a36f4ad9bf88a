/*
 * Tests the shop's pop-up windows by driving a headless-style run of the game: most tests open a
 * window through the window manager, call the handlers a tap would reach, step some frames, and
 * then check the current window, the state model and the shop. Three plain tests come first and
 * call static helpers directly, with no game running. The others share the Windows fixture, whose
 * game, reward component and state model belong to one test at a time. Order matters in them,
 * because rewards, day end and sign-in stack windows, and closing one decides what is shown or
 * given next.
 */
#include "GameHarness.h"

#include "windows/DailyPaper/DailyPaperView.h"
#include "windows/Lottery/LotteryView.h"
#include "windows/RandomReward/RandomRewardView.h"
#include "windows/Rank/RankView.h"
#include "windows/RewardConfirm/RewardConfirmView.h"
#include "windows/Signin/SigninView.h"
#include "windows/Stats/StatsView.h"
#include "windows/Store/StoreViews.h"

#include "mainscreen/hud/Counters.h"

#include "shop/Fronts.h"
#include "shop/components/CompetitorComponent.h"
#include "shop/components/SigninComponent.h"

#include "framework/events/EventManager.h"

#include "engine/input/PointerEvent.h"

#include <gtest/gtest.h>

using namespace windows;
using shop::RewardData;
using shop::RewardSource;
using vocabulary::RewardType;
using vocabulary::WindowType;

namespace {

// Counts error entries for as long as it lives. The listener captures this, so the object must
// stay where it was built; a copy would also remove the same listener a second time.
struct ErrorCount {
    int errors = 0;
    // Must stay below errors: members are initialised in declaration order, so the counter is
    // already zero when the listener can first fire.
    int id = engine::Log::AddListener([this](const engine::LogEntry& entry) {
        // The comparison adds 1 for an error and 0 for any other level.
        errors += entry.level == engine::LogLevel::Error;
    });
    ~ErrorCount() { engine::Log::RemoveListener(id); }
};

engine::BigInt Big(int64_t value) { return engine::BigInt(value); }

// Snacks given to the shop go to the table, or wait in the queue when it is full.
size_t Snacks(shop::ShopComponent& shop) {
    // The sum does not depend on how many places are free, so tests can compare it before and
    // after a gift without preparing the table.
    return shop.queue.size() + shop.GetTableElements().size();
}

// The parameters of every analytics event of that name sent so far.
std::vector<shop::AnalyticsPairs> Sent(const std::string& name) {
    std::vector<shop::AnalyticsPairs> found;
    for (const auto& event : shop::StandIn().events) {
        if (event.name == name) found.push_back(event.pairs);
    }
    // Matches keep the order in which they were sent, so back() is the latest one and comparing
    // the whole vector also checks the number of events.
    return found;
}

}  // namespace

// Each expected pair adds up to 40. The figures fit whole-number arithmetic with a unit of total /
// 40, at least 1: for 10 and 20 the unit is 30 / 40 = 0, raised to 1, so the split is 10 and 30.
// For 79 and 0 the unit is 1, and the share of 79 is capped at 40.
TEST(DailyPaperShares, SplitFortyFiguresAndNeverDivideByZero) {
    struct Case {
        int64_t mine, theirs;
        std::pair<int, int> split;
    };
    const Case cases[] = {
        {0, 0, {1, 39}},           // nothing earned yet: a share of one, the player still shows
        {10, 20, {10, 30}},        // totals below forty figures
        {1000, 1000, {20, 20}},    // even
        {0, 104000, {1, 39}},      // the player's side is never empty
        {5000000, 1000, {39, 1}},  // far ahead, the share rounds down
        {79, 0, {40, 0}},          // a share rounded down cannot give more than forty
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DailyPaperView::Shares(Big(c.mine), Big(c.theirs)), c.split)
            << c.mine << " against " << c.theirs;
    }
}

// The rows run from highest to lowest, and the place equals the number of rows that earn strictly
// more. 600 is beaten by 900 alone, giving 1; a tie goes to the player, so 900 gives 0; 99 gives
// 3, one past the last row's index.
TEST(RankPlace, ThePlayerStandsBelowTheLastRowThatBeatsThem) {
    auto row = [](double earnings) {
        struct Row : GameConfig::Rank {
            explicit Row(double value) { m_TotalEarnings = value; }
        };
        // Row is local to the lambda, so the pointer leaves as the base type; the shared_ptr still
        // remembers to destroy a Row.
        return std::shared_ptr<GameConfig::Rank>(std::make_shared<Row>(earnings));
    };
    const std::vector<std::shared_ptr<GameConfig::Rank>> rows = {row(900), row(500), row(100)};
    const std::pair<int64_t, int> cases[] = {{1000, 0}, {900, 0}, {600, 1}, {100, 2}, {99, 3}};
    for (auto [money, place] : cases) {
        EXPECT_EQ(RankView::PlaceOf(rows, Big(money)), place) << money;
    }
}

// The type picks the format: Boots gets an hour suffix, Diamond and Box a bare count, and Avatar
// drops the number, so 302 must not appear in the text.
TEST(SigninValues, HoursForTimeCountsForDiamondsAndBoxes) {
    using vocabulary::SigninRewardType;
    EXPECT_EQ(SigninItemView::GetValueText(SigninRewardType::Boots, 2), "x2h");
    EXPECT_EQ(SigninItemView::GetValueText(SigninRewardType::Diamond, 20), "x20");
    EXPECT_EQ(SigninItemView::GetValueText(SigninRewardType::Box, 3), "x3");
    EXPECT_EQ(SigninItemView::GetValueText(SigninRewardType::Avatar, 302), "x");
}

// GoogleTest builds a new fixture for each test, so money, level and open windows do not carry
// over through it.
struct Windows : ::testing::Test {
    // Has to be declared first, since the two references below are bound by calling into it.
    test::GameRun game;
    shop::RewardComponent& rewards = game.Com<shop::RewardComponent>();
    shop::StateModel& state = game.State();
};

TEST_F(Windows, RewardsAreShownInTurnAndOnlyMoneyDiamondsAndSkinsAreGivenOnConfirm) {
    const int64_t diamonds = state.Diamond;
    rewards.AddReward(RewardData::Make(RewardType::Dimond, 20, RewardSource::Sing));
    // Both rewards are added before the first window is handled, so the second has to wait its
    // turn.
    rewards.AddReward(RewardData::Make(RewardType::Box, 2, RewardSource::Lottery));
    game.Frames(1);
    auto* window = game.Window<RewardConfirmView>();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->cur_reward->type, RewardType::Dimond);
    EXPECT_TRUE(window->freeBtn->Object().ActiveSelf()) << "diamonds found in play may be doubled";

    // Doubling comes before closing; the two calls together must raise the diamonds by 2 * 20 =
    // 40.
    window->GetDouble();
    window->Close();
    EXPECT_EQ(state.Diamond, diamonds + 40);
    ASSERT_EQ(game.Current(), WindowType::RewardConfirm) << "the box is shown next";
    // The same view object serves the second reward, so the pointer fetched earlier is used again
    // after Close.
    EXPECT_EQ(window->cur_reward->type, RewardType::Box);
    EXPECT_FALSE(window->freeBtn->Object().ActiveSelf());

    // Counted after the box was added but before it is confirmed, so the rise of 2 below shows
    // that confirming gives the snacks, not queuing them.
    const size_t snacks = Snacks(game.Com<shop::ShopComponent>());
    window->OnClickMask();
    EXPECT_EQ(game.Current(), WindowType::Main);
    EXPECT_TRUE(rewards.rewards.empty()) << "the box is given on the way back to the shop";
    EXPECT_EQ(Snacks(game.Com<shop::ShopComponent>()), snacks + 2);
}

// Three routes: a table slot opens no window, an element opens its own confirmation, and offline
// earnings use the common reward window with the doubling button hidden.
TEST_F(Windows, SnacksPlacesAndOfflineEarningsTakeTheirOwnWays) {
    rewards.AddReward(RewardData::Make(RewardType::TableSlot, 1, RewardSource::LevelUp));
    EXPECT_EQ(game.Current(), WindowType::Main);
    rewards.AddReward(RewardData::Make(RewardType::Element, 3, RewardSource::LinkGame));
    EXPECT_EQ(game.Current(), WindowType::ElementConfirm);
    game.Windows().Back();
    rewards.AddReward(RewardData::Make(RewardType::Glod, 500, RewardSource::OffLineReward));
    auto* window = game.Window<RewardConfirmView>();
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(window->freeBtn->Object().ActiveSelf()) << "offline earnings are never doubled";
}

TEST_F(Windows, TheGiftIsGivenOnceHoweverTheWindowCloses) {
    auto& shopCom = game.Com<shop::ShopComponent>();
    game.Windows().ShowView(WindowType::RandomReward);
    auto* gift = game.Window<RandomRewardView>();
    ASSERT_NE(gift, nullptr);
    // Sets the snack offer explicitly, so the counts below do not hang on what the window offered
    // when it opened.
    gift->ShowBoxReward();
    const size_t before = Snacks(shopCom);
    gift->OnClickVideoBtn();
    EXPECT_EQ(Snacks(shopCom), before + 4) << "four boxes, and not the single one on top";

    game.Windows().ShowView(WindowType::RandomReward);
    gift->ShowBoxReward();
    game.Windows().Back();
    // The count in before is from the start of the test: four boxes from the video and one from
    // this close make 5.
    EXPECT_EQ(Snacks(shopCom), before + 5) << "any close takes the single gift";
}

TEST_F(Windows, TheGiftAndTheLevelUpReportWhatTheyGave) {
    game.Windows().ShowView(WindowType::RandomReward);
    auto* gift = game.Window<RandomRewardView>();
    ASSERT_NE(gift, nullptr);
    gift->ShowBoxReward();
    game.Windows().Back();
    game.Windows().ShowView(WindowType::RandomReward);
    gift->ShowBuffReward();
    gift->OnClickVideoBtn();
    // The extra parentheses keep the preprocessor from splitting the braced list at its commas.
    // Comparing whole vectors demands exactly two events, the closed snack gift first and the
    // video coins second.
    EXPECT_EQ(Sent("RandomOutPut"),
              (std::vector<shop::AnalyticsPairs>{{{"Type", "snack"}, {"Way", "Gift"}},
                                                 {{"Type", "coins*4"}, {"Way", "Video"}}}));

    state.Level = 2;  // the first level that gives diamonds
    game.Windows().ShowView(WindowType::LevelUp);
    EXPECT_EQ(Sent("Level").back(), (shop::AnalyticsPairs{{"Level", 2}})) << "a number";
    // The expected list holds one element that is itself empty: the event is sent once, without
    // parameters.
    EXPECT_EQ(Sent("TaskGiftGet"), std::vector<shop::AnalyticsPairs>{{}});
}

TEST_F(Windows, TheEndOfADayRunsPaperThenGiftThenTheNextDay) {
    auto& day = game.Module<shop::GameModel>();
    // Puts the clock just short of the day's length, so the next frames cross the boundary through
    // the normal update instead of a hand-sent event.
    day.Time = static_cast<float>(day.secondPreDay()) - 0.01f;
    game.Frames(3);
    ASSERT_EQ(game.Current(), WindowType::DailyPaper);
    auto* paper = game.Window<DailyPaperView>();
    EXPECT_TRUE(paper->canGetInvestment) << "opened by the day's end, the paper may invest";
    EXPECT_EQ(day.dayState, shop::GameModel::DayState::Ending) << "the shop stands still";

    paper->Close();
    game.Frames(1);
    ASSERT_EQ(game.Current(), WindowType::RandomReward);
    // Closing the paper does not restart the day; the state stays Ending until the gift is closed
    // too.
    EXPECT_EQ(day.dayState, shop::GameModel::DayState::Ending);
    game.Windows().Back();
    game.Frames(2);
    EXPECT_EQ(game.Current(), WindowType::Main);
    EXPECT_EQ(day.dayState, shop::GameModel::DayState::Runing);
}

TEST_F(Windows, APaperAlreadyOpenIsOpenedAgainForTheDaysEnd) {
    game.Windows().ShowView(WindowType::DailyPaper);
    auto* paper = game.Window<DailyPaperView>();
    ASSERT_NE(paper, nullptr);
    EXPECT_FALSE(paper->canGetInvestment) << "a paper opened by hand offers no investment";
    // Sends the day-end event directly, without moving the clock. No frame runs before the checks,
    // so the open paper has to change during the dispatch itself.
    framework::EventManager::Instance().Dispatch(shop::GameModel::Event::OnDayEnd, {});
    EXPECT_EQ(game.Current(), WindowType::DailyPaper);
    EXPECT_TRUE(paper->canGetInvestment);
}

TEST_F(Windows, FromLevelThreeTheDailySigninStaysUntilTodaysGiftIsTaken) {
    auto& signin = game.Com<shop::SigninComponent>();
    game.Frames(1);
    EXPECT_EQ(game.Current(), WindowType::Main) << "not before level three";
    // Assigning the level is enough to set off the level-up: the next check finds a reward window
    // with no frame in between.
    state.Level = 3;
    // The level-up and its rewards come first; the sign-in waits for the main screen.
    EXPECT_EQ(game.Current(), WindowType::RewardConfirm);
    while (game.Current() != WindowType::Main) game.Windows().Back();
    game.Frames(1);
    auto* window = game.Window<SigninView>();
    ASSERT_NE(window, nullptr);
    // Both ways out are tried before signing, and neither may close the window.
    window->Close();
    window->OnClickMask();
    EXPECT_EQ(game.Current(), WindowType::Signin);

    window->OnClickBtn();
    EXPECT_EQ(signin.SignidedCount, 1);
    EXPECT_EQ(game.Current(), WindowType::RewardConfirm) << "today's gift is confirmed on top";
    // Leaves the gift's confirmation, which lies on top, and uncovers the sign-in window, now with
    // its close button.
    game.Windows().Back();
    ASSERT_EQ(game.Current(), WindowType::Signin);
    EXPECT_TRUE(window->close_btn->Object().ActiveSelf());
    window->Close();
    // Gives the sign-in frames on the main screen in which it could open again.
    game.Frames(2);
    EXPECT_EQ(game.Current(), WindowType::Main) << "signed today, it does not come back";
}

TEST_F(Windows, WindowsOpenedWithoutTheirDataShowSomethingOrClose) {
    // Created in the test body, after the fixture has started the game, so errors logged during
    // start-up are not counted.
    ErrorCount log;
    const WindowType types[] = {
        WindowType::RewardConfirm, WindowType::ElementConfirm, WindowType::OffLineReward,
        WindowType::LevelUp,       WindowType::UnLockElement,  WindowType::DailyPaper,
        WindowType::RandomReward,  WindowType::BoxEvent,       WindowType::EarningEvent,
        WindowType::Signin,        WindowType::SigninWin,      WindowType::Handbook,
        WindowType::Rank};
    for (WindowType type : types) {
        ASSERT_NE(game.Windows().ShowView(type), nullptr) << ui::UIManager::TypeName(type);
        // Several long frames let delayed or animated work in the view run, so an error it logs
        // later is still counted.
        game.Frames(10, 0.2f);
        game.Windows().Back();
        game.Frames(1);
    }
    EXPECT_EQ(log.errors, 0);
}

TEST_F(Windows, TheRivalsRewardsAreTakenAndTheRivalIsBeatenWithCoins) {
    auto& rival = game.Com<shop::CompetitorComponent>();
    state.TotleMoney = engine::BigInt(1000000);
    game.Com<shop::ShopComponent>().SnackLevelRecord = 8;
    game.Windows().ShowView(WindowType::DailyPaper, 1);
    auto* paper = game.Window<DailyPaperView>();
    ASSERT_NE(paper, nullptr);
    game.Frames(30, 0.1f);

    engine::PointerEvent tap;
    const auto entries = paper->itemRoot->Children();
    ASSERT_EQ(entries.size(), 3u);
    for (engine::SceneObject* entry : entries) {
        // Each tap puts a confirmation on top, which must be dismissed before the next entry is
        // tapped.
        entry->GetComponent<DailyPaperRewardItem>()->OnPointerClick(tap);
        EXPECT_EQ(game.Current(), WindowType::ElementConfirm) << "each reward is a snack";
        game.Windows().Back();
    }
    EXPECT_FALSE(paper->okBtn->Object().ActiveSelf()) << "the rival must be beaten first";
    ASSERT_TRUE(paper->coinSpawner->Object().ActiveSelf());

    // Read after the three rewards, so the gain of 104000 checked below comes from the coin
    // volleys and the rival's defeat alone.
    const engine::BigInt before = state.TotleMoney;
    // One tap per volley the spawner allows, with a few frames between taps; the longer run after
    // the loop lets the last coins finish.
    for (int volley = 0; volley < paper->coinSpawner->SpawnTimes; ++volley) {
        paper->coinSpawner->OnPointerClick(tap);
        game.Frames(3, 0.1f);
    }
    game.Frames(40, 0.1f);
    EXPECT_EQ(rival.CurCompetitorID, 2);
    EXPECT_EQ(state.TotleMoney.Value(), before + engine::BigInt(104000));
    EXPECT_TRUE(paper->okBtn->Object().ActiveSelf());
    EXPECT_FALSE(paper->coinSpawner->Object().ActiveSelf());
}

TEST_F(Windows, ARivalThatCanBeBeatenOnlyAfterItsRewardsStillShowsTheCoins) {
    // Enough for the three rewards, not yet for the rival's next threshold.
    state.TotleMoney = engine::BigInt(120000);
    game.Com<shop::ShopComponent>().SnackLevelRecord = 8;
    game.Windows().ShowView(WindowType::DailyPaper, 1);
    auto* paper = game.Window<DailyPaperView>();
    ASSERT_NE(paper, nullptr);
    game.Frames(30, 0.1f);
    engine::PointerEvent tap;
    for (engine::SceneObject* entry : paper->itemRoot->Children()) {
        entry->GetComponent<DailyPaperRewardItem>()->OnPointerClick(tap);
        game.Windows().Back();
    }
    // With 120000 the rival cannot be beaten yet, so the paper offers its ordinary way out instead
    // of the coins.
    ASSERT_TRUE(paper->okBtn->Object().ActiveSelf()) << "the rival's total is not reached yet";

    state.TotleMoney = engine::BigInt(150000);
    // Covers the paper with another window, so that going back makes it current and it must choose
    // again between button and coins. 150000 now reaches the threshold that 120000 missed.
    game.Windows().ShowView(WindowType::RewardConfirm);
    game.Windows().Back();  // the paper is current again
    EXPECT_FALSE(paper->okBtn->Object().ActiveSelf());
    EXPECT_TRUE(paper->coinSpawner->Object().ActiveSelf()) << "something to tap";
}

TEST_F(Windows, TheStatsPageShowsTheNextDiamondBoxUntilOneIsWaiting) {
    // The page is placed straight under the UI root, not opened as a window, so the window manager
    // does not treat it as current.
    engine::SceneObject* page = game.runtime.Loader().Instantiate("Prefabs/UI/Stats/StatsView",
                                                                  &game.Windows().UIRoot->Object());
    ASSERT_NE(page, nullptr);
    game.Frames(1);
    auto* stats = page->GetComponent<StatsView>();
    EXPECT_EQ(stats->levelLab->GetText(), "Lv.1");
    EXPECT_FALSE(stats->activeBox->ActiveSelf());
    EXPECT_TRUE(stats->deactiveBox->ActiveSelf());
    EXPECT_EQ(stats->rewardLevel->GetText(), "Lv.2") << "the first level that gives diamonds";

    rewards.levelDiamonds.push_back(2);
    // The waiting level was pushed straight into the reward component, so the page is refreshed by
    // hand.
    stats->UpdateLevelReward();
    EXPECT_TRUE(stats->activeBox->ActiveSelf());
    const int64_t diamonds = state.Diamond;
    stats->OnClickRewardBox();
    // The tap alone is not the end of it: the diamonds are checked once the confirmation has been
    // left.
    game.Windows().Back();
    EXPECT_GT(state.Diamond, diamonds);
}

TEST_F(Windows, ADailySigninWithEveryDayTakenCanBeLeft) {
    auto& signin = game.Com<shop::SigninComponent>();
    // All days taken while today counts as unsigned: the window would normally refuse to close
    // until signed, yet here there is nothing to sign, so Close must work.
    signin.SignidedCount = shop::SigninComponent::kDays;
    signin.IsSignined = false;
    game.Windows().ShowView(WindowType::Signin);
    auto* window = game.Window<SigninView>();
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(window->signin_btn->Object().ActiveSelf()) << "nothing is left to sign";
    window->Close();
    game.Frames(1);
    EXPECT_EQ(game.Current(), WindowType::Main);
}

// Looks up each page by its panel name and then checks for the matching view component, so a panel
// holding the wrong page fails too.
TEST_F(Windows, EveryMenuTabHoldsItsOwnPage) {
    auto* menu = dynamic_cast<ui::UIPanel*>(game.Windows().ShowView(WindowType::Menu));
    ASSERT_NE(menu, nullptr);
    game.Frames(1);
    engine::SceneObject* stats = menu->GetPanel("StatsView");
    ASSERT_NE(stats, nullptr);
    EXPECT_NE(stats->GetComponentInChildren<StatsView>(true), nullptr);
    engine::SceneObject* lottery = menu->GetPanel("LotteryView");
    ASSERT_NE(lottery, nullptr);
    EXPECT_NE(lottery->GetComponentInChildren<LotteryView>(true), nullptr);
}

TEST_F(Windows, AStorePriceTurnsBackFromRedWhenTheMoneyArrivesWhileTheStoreIsOpen) {
    auto* store = dynamic_cast<ui::UIPanel*>(game.Windows().ShowView(WindowType::Store));
    ASSERT_NE(store, nullptr);
    store->SetChildPanel(std::string("StoreView"));
    game.Frames(2);
    auto* view = store->GetPanel("StoreView")->GetComponentInChildren<StoreView>(true);
    ASSERT_NE(view, nullptr);
    auto& shopStore = game.Com<shop::StoreComponent>();
    StoreItemView* card = nullptr;
    for (engine::SceneObject* child : view->parent->Children()) {
        auto* item = child->GetComponent<StoreItemView>();
        // Skips children without a card or without an element; the price check needs a card whose
        // element is known.
        if (item && item->elemt && item->elemt->level == 1) card = item;
    }
    ASSERT_NE(card, nullptr);
    state.CurrentMoney = engine::BigInt(0);
    card->UpdateView();
    EXPECT_EQ(card->cost->Color(), mainscreen::PriceTextCtr::kShort);
    // Takes the money from 0 to one above the price. UpdateView is not called again, so the colour
    // has to follow from the money change itself.
    state.AddMoney(shopStore.GetGoodsPrice(*card->elemt) + 1);
    EXPECT_NE(card->cost->Color(), mainscreen::PriceTextCtr::kShort);
}
