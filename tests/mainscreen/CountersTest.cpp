/*
 * Checks the small displays of the main screen: clock and countdown texts, toasts, the earnings
 * message, price colours, the full-table mark and the blinking auto-merge button. Pure text
 * functions are called directly; the rest is built from short markup inside a MainScreenRun, then
 * driven by changing the shop's state, dispatching events and stepping frames. Some displays must
 * react within the call that changes the state, others on the next frame, and the tests show which
 * by whether a frame runs before the check.
 */
#include "Harness.h"

#include "mainscreen/hud/BuffWidgets.h"
#include "mainscreen/hud/Counters.h"
#include "mainscreen/lantern/LanternView.h"
#include "mainscreen/toast/MessageEventView.h"

#include "shop/Tables.h"
#include "shop/components/CompetitorComponent.h"
#include "shop/lantern/LanterData.h"

#include "framework/core/GameSetting.h"
#include "framework/events/EventManager.h"
#include "framework/util/Extend.h"
#include "vocabulary/Events.h"

#include "engine/ui/Text.h"

#include <gtest/gtest.h>

using namespace mainscreen;

namespace {

TEST(ShopClock, RunsFromSixInTheMorningToMidnightOnA24HourFace) {
    struct Case {
        float dayLeft;
        const char* text;
        float angle;
    };
    // The day spans 18 hours, so half a day left is 6 + 9 = 15:00. The angle is 30 degrees for
    // each hour until midnight and is not reduced to one turn: 18 hours give 540, nine give 270.
    const Case cases[] = {{1.0f, "06:00 am", 540}, {0.5f, "15:00 pm", 270}, {0.0f, "00:00 am", 0}};
    for (const Case& c : cases) {
        const double clock = PlayerStateView::ClockSeconds(c.dayLeft);
        EXPECT_EQ(PlayerStateView::ClockText(clock), c.text) << c.dayLeft;
        EXPECT_NEAR(PlayerStateView::PointerAngle(clock), c.angle, 0.01) << c.dayLeft;
    }
    // The hours stay those of a 24-hour clock.
    EXPECT_EQ(PlayerStateView::ClockText(13 * 3600 + 30 * 60), "13:30 pm");
}

TEST(LanternCountdown, SpeaksInWholeHoursFromOneHourAndInTenthsBelow) {
    // 5400 s is an hour and a half and reads "1": whole hours are cut, not rounded. Exactly one
    // hour already uses the whole form.
    const std::pair<int, std::string_view> cases[] = {
        {7200, "2"}, {3600, "1"}, {5400, "1"}, {1800, "0.5"}, {360, "0.1"}};
    for (auto [seconds, text] : cases) EXPECT_EQ(LanternView::ComprobarTime(seconds), text);
}

// Each test gets its own run, since GoogleTest makes a new fixture object for each one.
struct Screen : ::testing::Test {
    test::MainScreenRun run;
};

TEST_F(Screen, AToastShowsTheTranslationOfItsTypeOrAReadyTextAndNothingElse) {
    using vocabulary::MessageType;
    EXPECT_EQ(MessageEventView::TextOf({}), std::nullopt);
    EXPECT_EQ(MessageEventView::TextOf({std::string("Shared!")}), "Shared!");
    EXPECT_EQ(MessageEventView::TextOf({MessageType::NoEnoughMoney}), "Not enough coins.");
    // A plain number is not taken for a message type, so it gives no toast.
    EXPECT_EQ(MessageEventView::TextOf({7}), std::nullopt);
    // The text is looked up at the call, so the same type follows a change of language at once.
    run.runtime.Texts().SetLanguage("Chinese");
    EXPECT_EQ(MessageEventView::TextOf({MessageType::NoEnoughMoney}), "金币不够。");
}

TEST_F(Screen, AToastBouncesInStaysAndFadesAndANewOneStartsAgain) {
    engine::SceneObject* root = run.Make(
        "<Object name='Toast' size='800 90'><MessageEventView text='Back/Label' item='Back'/>"
        "<Object name='Back' size='800 90'><Image/><Object name='Label' size='700 60'><Text/>"
        "</Object></Object></Object>");
    ASSERT_NE(root, nullptr);
    run.Frames(1);
    engine::SceneObject* item = &root->Transform().Find("Back")->Object();
    auto* label = item->GetComponentInChildren<engine::Text>(true);
    EXPECT_FALSE(item->ActiveSelf());
    auto dispatch = [](vocabulary::MessageType type) {
        framework::EventManager::Instance().Dispatch(vocabulary::GameEvent::GameMessage, {type});
    };
    dispatch(vocabulary::MessageType::NoEnoughMoney);
    run.Frames(60);  // 1 s
    EXPECT_TRUE(item->ActiveSelf());
    EXPECT_EQ(label->GetText(), "Not enough coins.");
    // Sent one second in, while the first toast is still up: the text is replaced and the time
    // starts afresh.
    dispatch(vocabulary::MessageType::NoTableSlot);
    // By now 3.3 s have gone since the first toast, so it would have vanished if the second had
    // not restarted the count.
    run.Frames(138);  // 2.3 s after the second: still showing, at full strength
    EXPECT_TRUE(item->ActiveSelf());
    EXPECT_EQ(label->GetText(), "The table is full.");
    EXPECT_GT(label->Alpha(), 0.99f);
    // 138 + 54 frames make 3.2 s since the second toast.
    run.Frames(54);  // past 3 s
    EXPECT_FALSE(item->ActiveSelf());
}

TEST_F(Screen, AnEarningsMilestoneMeasuresThePlayerAgainstTheRivalShop) {
    engine::SceneObject* root = run.Make(
        "<Object name='Bar' size='900 60'><LanternView text='Label'/>"
        "<Object name='Label' size='100 60'><Text/></Object></Object>");
    ASSERT_NE(root, nullptr);
    run.Frames(1);
    auto& queue = shop::LanterData::instance();
    // The message queue is reached through instance(), not held by the run, so it is emptied to
    // make the count below exact.
    queue.ClearAllData();
    auto rival = shop::CurrentShop()->GetComponent<shop::CompetitorComponent>()->GetCurCompetitor();
    ASSERT_NE(rival, nullptr);
    auto milestones = shop::Tables::Get<GameConfig::EarningRewardCfg>()->Rows();
    // Conditions on the game's tables rather than on the code under test: the expected event and
    // the lag behind the rival hold only if the first row's id leaves 1 modulo 3 and its total
    // lies below the rival's.
    ASSERT_EQ(milestones.front()->id() % 3, 1);
    ASSERT_LT(milestones.front()->TotleEarning(), rival->TotleEarning());

    // Past the first milestone and still behind the rival: how far behind.
    const auto total = static_cast<int64_t>(milestones.front()->TotleEarning());
    // Reaching the milestone is enough, and the assignment itself must queue the message, as no
    // frame runs before the check.
    run.State().TotleMoney = engine::BigInt(total);
    ASSERT_EQ(queue.Messages().size(), 1u);
    const shop::LanterMessage& said = queue.Messages().front();
    EXPECT_EQ(said.lanterEvent, vocabulary::LanterEvent::DailyPaper_1);
    EXPECT_TRUE(said.isPriority);
    EXPECT_EQ((*said.info)[0], framework::Extend::NumberToString(
                                   rival->TotleEarning() - static_cast<double>(total), false));
}

TEST_F(Screen, APriceTurnsRedExactlyWhileThePlayerCannotPay) {
    engine::SceneObject* root =
        run.Make("<Object name='Price'><Text color='#5A2D22'/><PriceTextCtr/></Object>");
    ASSERT_NE(root, nullptr);
    run.Frames(1);
    auto* price = root->GetComponent<PriceTextCtr>();
    auto* label = root->GetComponent<engine::Text>();
    // Taken before the first SetValue, which may recolour the label.
    const engine::Color base = label->Color();
    shop::StateModel& state = run.State();
    state.CurrentMoney = engine::BigInt(99);
    state.Diamond = 100;

    // 99 coins against a price of 100. One more coin makes them equal, which is enough, and the
    // colour follows with no frame in between.
    price->SetValue(vocabulary::BuyType::Glod, 100, true);
    EXPECT_EQ(label->Color(), PriceTextCtr::kShort);
    state.AddMoney(1);
    EXPECT_EQ(label->Color(), base);
    EXPECT_EQ(label->GetText(), "100");

    // Diamonds are judged by their own balance: 100 pay for 100 but not for 101.
    price->SetValue(vocabulary::BuyType::Dimond, 100, true);
    EXPECT_EQ(label->Color(), base);
    price->SetValue(vocabulary::BuyType::Dimond, 101, true);
    EXPECT_EQ(label->Color(), PriceTextCtr::kShort);
    // With false as the last argument the price is not held against the balance: 1234567 coins are
    // far out of reach, yet the colour returns to normal.
    price->SetValue(vocabulary::BuyType::Glod, 1234567, false);
    EXPECT_EQ(label->Color(), base);
    EXPECT_EQ(label->GetText(), "1.23M");

    // A label a view adds to a hidden button, as the store level page does, before it shows.
    engine::SceneObject* hidden = run.Make(
        "<Object name='Button' active='false'><Object name='Cost'><Text/></Object></Object>");
    ASSERT_NE(hidden, nullptr);
    auto* cost = hidden->Transform().Find("Cost")->Object().GetComponent<engine::Text>();
    // The markup gives this label no PriceTextCtr, so Of has to supply one while the button is
    // inactive, and the red must be there once it is shown. 1000 exceeds the 100 coins held.
    PriceTextCtr::Of(cost)->SetValue(vocabulary::BuyType::Glod, 1000, true);
    hidden->SetActive(true);
    EXPECT_EQ(cost->Color(), PriceTextCtr::kShort);
}

TEST_F(Screen, TheFullMarkFollowsTheTablesPlacesHoweverTheyFill) {
    engine::SceneObject* root = run.Make(
        "<Object name='Bar'><Slider/><BoxTimeSlider slider='.' fullImage='Full'/>"
        "<Object name='Full' active='false'/></Object>");
    ASSERT_NE(root, nullptr);
    engine::SceneObject& full = root->Transform().Find("Full")->Object();
    run.Frames(1);
    EXPECT_FALSE(full.ActiveSelf());
    // Places filled straight in the model, as moves and swaps do, raise none of the table's events.
    for (const auto& slot : run.Shop().tableSlots) {
        // Places a new game has already filled are left as they are.
        if (!slot->element.Value())
            slot->element = shop::Element::Make(1, shop::Element::State::Idle,
                                                shop::Element::SourceType::Normal);
    }
    run.runtime.Frame(1.0 / 60);
    EXPECT_TRUE(full.ActiveSelf());
    // One free place is enough to take the mark away, on the next frame.
    run.Shop().tableSlots[0]->element = nullptr;
    run.runtime.Frame(1.0 / 60);
    EXPECT_FALSE(full.ActiveSelf());
}

TEST_F(Screen, TheAutoMergeEntryBlinksInGameTime) {
    engine::SceneObject* root = run.Make(
        "<Object name='Timers'><AutoMergeTime btn='Btn' opentime='10' continetime='5'/>"
        "<Object name='Btn'/></Object>");
    ASSERT_NE(root, nullptr);
    engine::SceneObject& btn = root->Transform().Find("Btn")->Object();
    auto* entry = root->GetComponent<AutoMergeTime>();
    run.Frames(1);
    EXPECT_EQ(entry->State(), "PreOpen");
    EXPECT_FALSE(btn.ActiveSelf());
    run.runtime.Frame(0);
    for (int i = 0; i < 100; ++i) run.runtime.Frame(0.1);  // 10 s hidden
    // 0.1 has no exact binary form, so a hundred steps may fall just short of 10; one more gets
    // past it.
    run.runtime.Frame(0.1);
    EXPECT_TRUE(btn.ActiveSelf());
    EXPECT_EQ(entry->State(), "PreClose");
    // 5.5 s: past the five shown, well short of the ten hidden that follow.
    for (int i = 0; i < 55; ++i) run.runtime.Frame(0.1);  // 5 s shown
    EXPECT_FALSE(btn.ActiveSelf());
    // With the game's time stopped (a guide step), the cycle stands still.
    framework::GameSetting::SetTimeScale(0);
    for (int i = 0; i < 200; ++i) run.runtime.Frame(0.1);
    EXPECT_FALSE(btn.ActiveSelf());
    // The scale is set through a static call, not on the run, so it is put back to 1 rather than
    // left at 0 for whatever follows.
    framework::GameSetting::SetTimeScale(1);
}

}  // namespace
