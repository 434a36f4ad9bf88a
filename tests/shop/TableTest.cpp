/*
 * Plays a shop through its table: the tests place snacks, let ticks pass or call the ShopComponent
 * directly, then read back slots, states, money and the events that were sent. Every test starts a
 * fresh test::Shop, so slots, records and timers begin anew. Snacks enter by Place, by the queue
 * or by the free-box timer, move between table slots and shelf places, and leave by merging or
 * deletion. Where exact earnings or limits matter, a test hands the shop small replacement tables,
 * so its expected numbers follow from rows written beside them.
 */
#include "ShopHarness.h"

#include <gtest/gtest.h>

using shop::Element;
using vocabulary::GameEvent;
using vocabulary::MessageType;
using State = shop::Element::State;

namespace {
// Counts the places open to normal snacks. The super shelf is left out because its two places are
// unlocked from the start and would turn the 3 expected of a new game into 5.
int UnlockedNormalPlaces(const shop::ShopComponent& table) {
    int count = 0;
    for (const auto& shelf : table.shelfes) {
        if (shelf->pos == shop::Shelf::kSuperShelfPos) continue;
        for (const auto& place : shelf->shelfSlots) count += place->isLock ? 0 : 1;
    }
    return count;
}
}  // namespace

TEST(TablePlaces, ANewGameGetsDefaultsLevelOnePlacesAndTheVipGiftOnce) {
    test::Shop shop;
    auto& table = shop.Table();
    auto super = table.GetShelfByPos(shop::Shelf::kSuperShelfPos);
    ASSERT_TRUE(super);
    EXPECT_FALSE(super->shelfSlots[0]->isLock);
    EXPECT_FALSE(super->shelfSlots[1]->isLock);
    EXPECT_EQ(table.tableSlots.Count(), 5u + 1u + 2u);
    EXPECT_EQ(UnlockedNormalPlaces(table), 1 + 0 + 2);
    EXPECT_TRUE(shop.State().IsVipGiftGived);

    // Eight slots plus twenty would be 28, but the table stops at 15 and further calls add
    // nothing. The last slot's pos equals its index, so positions count from 0 without a gap.
    for (int i = 0; i < 20; ++i) table.AddTableSlot();
    EXPECT_EQ(table.tableSlots.Count(), 15u);
    EXPECT_EQ(table.tableSlots[14]->pos, 14);
    for (int i = 0; i < 20; ++i) table.AddShelfSlot();
    EXPECT_EQ(table.shelfes.Count(), 6u) << "five normal shelves and the super shelf";
    // With all six shelves present there is no position left to hand out, and -1 says so.
    EXPECT_EQ(table.GetAvailableShelfPos(), -1);
    EXPECT_EQ(table.FindEmptyShelfSlot(vocabulary::QualityType::Normal)->isLock.Value(), false);
}

TEST(TableBoxes, AFreeBoxWaitsForAPlaceAndReachesItInTheSameTick) {
    test::Shop shop;
    auto& table = shop.Table();
    // Place gives nothing back once no slot is free, which ends the loop with a full table.
    while (shop.Place(1)) {
    }
    // Sixty ticks of a third of a second are 20 s, twice the 10 s that the timer is set to below,
    // so a box is surely due.
    shop.Tick(1.0f / 3, 60);
    EXPECT_LT(table.BoxTimer(), 0.0f) << "the timer runs below 0 while the table is full";
    // The overdue box is held by the timer alone and is not parked in the queue.
    EXPECT_TRUE(table.queue.empty());
    // Slot 3 becomes the one free slot, so the waiting box can land nowhere else.
    table.DeleteElement(table.tableSlots[3]->element.Value());
    shop.Tick(0.1f);
    // The timer reads exactly 10 and not 9.9: it restarts after this tick's time has been taken
    // off, and the time overdue is not carried into the next wait.
    EXPECT_EQ(table.BoxTimer(), 10.0f);
    auto box = table.tableSlots[3]->element.Value();
    ASSERT_TRUE(box);
    EXPECT_EQ(box->state(), State::Boxing);
    EXPECT_EQ(box->sourceType(), Element::SourceType::Normal);
}

TEST(TableQueue, OneSnackPerTickAndALevelWithoutARowIsDropped) {
    test::Shop shop;
    auto& table = shop.Table();
    // Level 0 stands between two good levels to show that a dropped entry still uses up its tick:
    // the table holds 1, 1 and then 2 snacks. The three ticks last 0.03 s together, so the
    // free-box timer plays no part in the counts.
    table.AddElementToQueue(Element::Make(2, State::Boxing, Element::SourceType::Reward));
    table.AddElementToQueue(Element::Make(0, State::Boxing, Element::SourceType::Reward));
    table.AddElementToQueue(Element::Make(3, State::Boxing, Element::SourceType::Reward));
    shop.Tick(0.01f);
    EXPECT_EQ(table.GetTableElements().size(), 1u);
    shop.Tick(0.01f);
    EXPECT_EQ(table.GetTableElements().size(), 1u) << "level 0 was taken and dropped";
    shop.Tick(0.01f);
    ASSERT_EQ(table.GetTableElements().size(), 2u);
    EXPECT_EQ(table.GetTableElements()[1]->Level(), 3);
    EXPECT_TRUE(table.IsUnlock(3));
    // Both snacks are still boxed, yet their levels count as unlocked. Level 1 never appeared and
    // the dropped level 0 leaves no trace.
    EXPECT_EQ(table.GetUnlockElements(), (std::vector<int>{2, 3}));
}

TEST(TableBoxes, OpenOnlyOnTheMainWindowOrWhenTapped) {
    test::Shop shop;
    auto box = shop.Place(2, State::Boxing);
    box->SetState(State::Boxing);
    EXPECT_EQ(box->Timer(), 6.0) << "setting the same state keeps the timer";
    vocabulary::ScreenState::Current().currentWindow = vocabulary::WindowType::Store;
    // Forty ticks of 0.25 s are 10 s, more than the 6 s on the box, and still it stays shut while
    // the store window is open.
    shop.Tick(0.25f, 40);
    EXPECT_EQ(box->state(), State::Boxing);
    vocabulary::ScreenState::Current().currentWindow = vocabulary::WindowType::Main;
    // Twenty-four ticks of 0.25 s are exactly the 6 s of the timer. A quarter has an exact binary
    // form, so the sum reaches 6 without rounding.
    shop.Tick(0.25f, 24);
    EXPECT_EQ(box->state(), State::Idle);
    auto tapped = shop.Place(1, State::Boxing);
    // A tap opens the box at once, with no tick in between.
    shop.Table().ClickTableElement(tapped);
    EXPECT_EQ(tapped->state(), State::Idle);
}

TEST(TableDrops, MoveSwapOrMerge) {
    test::Shop shop;
    auto& table = shop.Table();
    auto a = shop.Place(1);
    auto b = shop.Place(2);
    test::Heard<GameEvent> heard;
    auto slotA = table.FindTableSlotByElement(a);
    // A drop on the snack's own slot leaves it there; it must not be taken for a merge with
    // itself.
    table.DropElementToTableSlot(a, slotA);
    EXPECT_EQ(slotA->element.Value(), a);
    auto empty = table.FindEmptyTableSlot();
    table.DropElementToTableSlot(a, empty);
    EXPECT_EQ(empty->element.Value(), a);
    EXPECT_FALSE(slotA->element.Value());
    EXPECT_EQ(heard.Count(GameEvent::OnExchangeElement), 0);
    auto slotB = table.FindTableSlotByElement(b);
    // Levels 1 and 2 cannot merge, so the two trade slots: b goes to where a came from, the slot
    // still called empty. This trade sends the exchange event, which the plain move before it did
    // not.
    table.DropElementToTableSlot(a, slotB);
    EXPECT_EQ(slotB->element.Value(), a);
    EXPECT_EQ(empty->element.Value(), b);
    EXPECT_EQ(heard.Count(GameEvent::OnExchangeElement), 1);
    auto c = shop.Place(2);
    // Now both are level 2, so the drop merges. The snack already in the slot lives on as level 3
    // and the dragged one leaves the table.
    table.DropElementToTableSlot(c, empty);
    EXPECT_EQ(empty->element.Value(), b);
    EXPECT_EQ(b->Level(), 3);
    EXPECT_FALSE(table.FindTableSlotByElement(c));
}

TEST(Merging, PaysTheTargetsExperienceAndKeepsTheShelfPlace) {
    test::Shop shop;
    auto& table = shop.Table();
    auto selling = shop.Place(1);
    auto boxed = shop.Place(1, State::Boxing);
    table.PutElementOnShelf(selling);
    auto place = table.FindShelfSlotByElement(selling);
    ASSERT_TRUE(place);
    // The first argument is the dragged snack and is used up; the second is the target and
    // survives. The target was a box on the table, so it has to open and inherit the shelf place
    // of the snack merged into it.
    table.MergeElement(selling, boxed, true);
    EXPECT_EQ(boxed->Level(), 2);
    EXPECT_EQ(boxed->state(), State::Selling) << "the box opened and took the shelf place";
    EXPECT_EQ(place->element.Value(), boxed);
    EXPECT_EQ(boxed->Timer(), 0.5) << "its timer from its row";
    EXPECT_EQ(shop.State().Exp, 1.0) << "the level-1 experience";
    EXPECT_FALSE(table.FindTableSlotByElement(selling));

    // Both selling: the target keeps its own place, the dragged one's is emptied.
    auto x = shop.Place(1);
    auto y = shop.Place(1);
    table.PutElementOnShelf(x);
    table.PutElementOnShelf(y);
    // Both places are looked up before the merge, because afterwards x is on no shelf and could
    // not lead back to its place.
    auto xPlace = table.FindShelfSlotByElement(x);
    auto yPlace = table.FindShelfSlotByElement(y);
    table.MergeElement(x, y, true);
    EXPECT_FALSE(xPlace->element.Value());
    EXPECT_EQ(yPlace->element.Value(), y);
}

TEST(Merging, RefusalsAndTheirMessages) {
    test::Shop shop;
    auto& table = shop.Table();
    // merges is the answer expected of IsCanMerge. An empty message means that nothing may be
    // shown, which holds for allowed merges and also for a plain mismatch such as 1 with 2.
    struct Case {
        int a, b;
        bool merges;
        std::optional<MessageType> message;
    };
    const Case cases[] = {
        {1, 2, false, std::nullopt},
        {4, 4, false, MessageType::ShopLevelLimt},  // store level 1 sells up to 4
        {8, 8, false, MessageType::ElementMaxLevelLimit},
        {7, 7, true, std::nullopt},  // advance snacks know only their own top
        {3, 3, true, std::nullopt},
    };
    for (const auto& c : cases) {
        // The snacks are made without being placed: the answer depends on the pair and the store
        // level, not on table slots.
        auto a = Element::Make(c.a, State::Idle, Element::SourceType::Normal);
        auto b = Element::Make(c.b, State::Idle, Element::SourceType::Normal);
        // A new listener for each case keeps the messages of earlier cases out of the count.
        test::Messages messages;
        EXPECT_EQ(table.IsCanMerge(a, b, true), c.merges) << c.a;
        EXPECT_EQ(messages.Codes().size(), c.message ? 1u : 0u) << c.a;
        if (c.message) {
            EXPECT_TRUE(messages.Has(*c.message)) << c.a;
        }
        // With the last argument false the same question is asked silently, even for the pairs
        // that have just produced a message.
        test::Messages quiet;
        table.IsCanMerge(a, b, false);
        EXPECT_TRUE(quiet.Codes().empty());
    }
    // Level 3 merges with level 3 in the cases above, so here the refusal comes from both
    // arguments being the same object.
    auto a = Element::Make(3, State::Idle, Element::SourceType::Normal);
    EXPECT_FALSE(table.IsCanMerge(a, a, true)) << "a snack with itself";
}

TEST(Merging, RecordsPayTheirRewardOnceAndCountTheTopLevel) {
    // The replacement table sets the store's top snack level to 6, the level that
    // TopSnackCountRecord counts below.
    test::Shop shop(test::Tables{{"StoreLevelInfoCfg", "id,MaxSnackLv\n1,6\n"}});
    auto& table = shop.Table();
    test::Heard<GameEvent> heard;
    test::Heard<vocabulary::LanterMes> lantern;
    const auto money = shop.State().CurrentMoney.Value();
    shop.Place(2);
    EXPECT_EQ(table.SnackLevelRecord, 2);
    EXPECT_EQ(shop.State().CurrentMoney.Value(), money + 50);
    EXPECT_EQ(heard.Count(GameEvent::OnElementMaxLevelUpdate), 1);
    // Stops the test when no lantern message arrived, since the next check dereferences it.
    ASSERT_TRUE(lantern.Last(vocabulary::LanterMes::SnackLevelUp));
    EXPECT_EQ(engine::ArgAs<std::string>((*lantern.Last(vocabulary::LanterMes::SnackLevelUp))[0]),
              "2");
    shop.Place(2);
    EXPECT_EQ(shop.State().CurrentMoney.Value(), money + 50) << "paid once";
    shop.Place(6);
    shop.Place(6);
    EXPECT_EQ(table.TopSnackCountRecord, 2) << "every time the top level is placed";
    // Level 7 is an advance snack and has a record of its own, so the normal record stays at 6.
    shop.Place(7);
    EXPECT_EQ(table.SuperSnackLevelRecord, 7);
    EXPECT_EQ(table.SnackLevelRecord, 6);
}

TEST(Experience, OneLevelPerCallAndAFullBarAtTheTop) {
    test::Shop shop;
    auto& table = shop.Table();
    auto& state = shop.State();
    table.AddExp(9);
    EXPECT_EQ(state.Level, 1);
    EXPECT_EQ(state.Exp, 9.0);
    // 9 + 100 makes 109; the first level takes 10 and 99 is carried over. Although that is enough
    // for more levels, each call climbs one at most, so the AddExp(0) calls below work off the
    // rest.
    table.AddExp(100);
    EXPECT_EQ(state.Level, 2) << "one level per call";
    EXPECT_EQ(state.Exp, 99.0);
    table.AddExp(0);
    EXPECT_EQ(state.Level, 3);
    table.AddExp(0);
    EXPECT_EQ(state.Level, 4) << "the last level";
    EXPECT_EQ(state.Exp, 80.0) << "the bar stays full";
    // At the last level the experience is capped at the bar's 80, so even 1000 more changes
    // nothing.
    table.AddExp(1000);
    EXPECT_EQ(state.Level, 4);
    EXPECT_EQ(state.Exp, 80.0);
}

TEST(AutoMerging, TheLowestLevelAtTheLowestPlacesFirst) {
    test::Shop shop;
    auto& table = shop.Table();
    auto three = shop.Place(3);
    auto one = shop.Place(1);
    auto two = shop.Place(2);
    auto oneAgain = shop.Place(1);
    auto oneMore = shop.Place(1);
    (void)three;
    (void)two;
    // One call merges one pair. Afterwards one and two are both level 2 and could merge in turn,
    // but that is left for a later call.
    table.AutoMerge();
    EXPECT_EQ(one->Level(), 2) << "the second-lowest place merges into the lowest";
    EXPECT_FALSE(table.FindTableSlotByElement(oneAgain));
    EXPECT_TRUE(table.FindTableSlotByElement(oneMore));

    test::Shop mixed;
    mixed.Place(7);
    mixed.Place(1);
    auto advance = mixed.Place(7);
    mixed.Table().tableSlots[0]->element =
        Element::Make(7, State::Idle, Element::SourceType::Normal);
    (void)advance;
    auto normalAtOne = mixed.Place(1);
    (void)normalAtOne;
    EXPECT_TRUE(mixed.Table().FindCanMergeElement()) << "two level-1 snacks";
}

TEST(Shelves, PutOnTakeOffAndTheSuperShelf) {
    test::Shop shop;
    auto& table = shop.Table();
    auto normal = shop.Place(2);
    auto advance = shop.Place(7);
    auto boxed = shop.Place(1, State::Boxing);
    auto super = table.GetShelfByPos(shop::Shelf::kSuperShelfPos);
    test::Heard<GameEvent> heard;

    table.DropElementToShelf(normal, super->shelfSlots[0]);
    EXPECT_EQ(normal->state(), State::Idle) << "a normal snack on the super shelf";
    // The quality is right this time, but without its buff the super shelf refuses and sends
    // NoSuperShelfBuff instead.
    table.DropElementToShelf(advance, super->shelfSlots[0]);
    EXPECT_EQ(heard.Count(GameEvent::NoSuperShelfBuff), 1);
    EXPECT_EQ(advance->state(), State::Idle);
    table.PutElementOnShelf(boxed);
    EXPECT_EQ(boxed->state(), State::Boxing) << "a box cannot be shelved";

    // Buff 4 opens the super shelf, so the advance snack refused above is accepted below. The buff
    // does not let it onto a normal shelf.
    shop.Com<shop::BuffComponent>().AddBuff(4);
    table.DropElementToShelf(advance, table.GetShelfByPos(0)->shelfSlots[0]);
    EXPECT_EQ(advance->state(), State::Idle) << "an advance snack on a normal shelf";
    // PutElementOnShelf chooses the place itself, by the snack's quality: an advance snack goes to
    // the super shelf.
    table.PutElementOnShelf(advance);
    EXPECT_EQ(super->shelfSlots[0]->element.Value(), advance);

    table.PutElementOnShelf(normal);
    auto first = table.FindShelfSlotByElement(normal);
    ASSERT_TRUE(first);
    EXPECT_EQ(table.FindEmptyShelfSlot(vocabulary::QualityType::Normal)->isLock.Value(), false);
    auto free = table.FindEmptyShelfSlot(vocabulary::QualityType::Normal);
    table.DropElementToShelf(normal, free);
    EXPECT_EQ(free->element.Value(), normal) << "moved to the other free place";
    EXPECT_FALSE(first->element.Value());
    auto other = shop.Place(3);
    table.PutElementOnShelf(other);
    // Shelves do not swap as table slots do: the dragged snack loses its own place and the one
    // already selling stays.
    table.DropElementToShelf(normal, table.FindShelfSlotByElement(other));
    EXPECT_EQ(normal->state(), State::Idle) << "on a taken place it is only taken off";
    // A tap on a selling snack takes it off the shelf, which leaves just the advance snack on the
    // super shelf selling.
    table.ClickTableElement(other);
    EXPECT_EQ(other->state(), State::Idle);
    EXPECT_TRUE(table.GetSellingElements().size() == 1u);
}

TEST(Customers, ComeAtTheDisplayedRateAndPayOnceForEachSnack) {
    test::Shop shop(
        test::Tables{{"ElemtValueCfg",
                      "id,QualityType,sanckEarning,GuestReflash\n1,0,10,1\n2,0,30,1\n3,1,100,0\n"},
                     {"StoreLevelInfoCfg", "id,MaxSnackLv\n1,3\n"}});
    auto& table = shop.Table();
    test::Heard<GameEvent> heard;
    shop.Tick(0.25f, 40);
    EXPECT_EQ(heard.Count(GameEvent::OnAddCustomer), 0) << "nothing on display, nobody comes";
    auto a = shop.Place(1);
    auto b = shop.Place(1);
    table.PutElementOnShelf(a);
    table.PutElementOnShelf(b);
    // speed 2 + VIP 0.5 + 1 = 3.5 a second toward 7: one customer every 2 s.
    shop.Tick(0.25f, 8 * 5);
    // Eight ticks of 0.25 s are 2 s, the time one customer takes, so the 10 s bring five.
    EXPECT_EQ(heard.Count(GameEvent::OnAddCustomer), 5);
    // Two snacks at 10 each, raised by the VIP share to 24, for one customer every 2 s: 12 a
    // second.
    EXPECT_NEAR(table.GetCurrentEarningPreSecond(), 20 * 1.2 / 2, 1e-4);

    shop::Customer customer;
    customer.Collect(a);
    // Collecting a again must not be charged again: the bill is 10 for a and 10 for b, which makes
    // 24 with the VIP share and not 36.
    customer.Collect(a);
    customer.Collect(b);
    test::Heard<vocabulary::GameStateEvent> earned;
    const auto before = shop.State().CurrentMoney.Value();
    table.CheckOut(customer);
    EXPECT_EQ(shop.State().CurrentMoney.Value(), before + 24) << "20 × (1 + VIP 0.2)";
    EXPECT_NEAR(table.DaliyEarning, 24.0, 1e-5);
    ASSERT_TRUE(earned.Last(vocabulary::GameStateEvent::OnEarnMoney));
    // The event's second argument tells whether the sale was doubled; normal snacks were sold
    // here, so it is false.
    EXPECT_FALSE(engine::ArgAs<bool>((*earned.Last(vocabulary::GameStateEvent::OnEarnMoney))[1]));
    table.CheckOut(shop::Customer{});
    EXPECT_EQ(earned.Count(vocabulary::GameStateEvent::OnEarnMoney), 1) << "no goods, no sale";

    shop::Customer rich;
    // Level 3 has QualityType 1 in this test's own table, which makes it an advance snack here.
    rich.Collect(Element::Make(3, State::Selling, Element::SourceType::Normal));
    int doubled = 0;
    // At one in five, 1000 sales give 200 doubled ones with a standard deviation of about 13, so
    // the margin of 50 leaves chance little room.
    for (int i = 0; i < 1000; ++i) {
        table.CheckOut(rich);
        doubled += engine::ArgAs<bool>((*earned.Last(vocabulary::GameStateEvent::OnEarnMoney))[1]);
    }
    EXPECT_NEAR(doubled, 200, 50) << "an advance snack doubles about one sale in five";
    table.OnDayStart();
    EXPECT_EQ(table.DaliyEarning, 0.0);
}

TEST(Customers, OfflineSpeedUsesTheBestSnacksUpToThePlaces) {
    // GuestReflash is 0 in all rows, so snacks add nothing to the customer speed and only the
    // fixed 0.5 + 1 remains.
    test::Shop shop(
        test::Tables{{"ElemtValueCfg",
                      "id,QualityType,sanckEarning,GuestReflash\n1,0,10,0\n2,0,30,0\n3,0,90,0\n"}});
    auto& table = shop.Table();
    // Seven and one snacks fill the eight slots of a new game, two more than the six shelf places,
    // so two level-1 snacks have to be left out.
    for (int i = 0; i < 7; ++i) shop.Place(1);
    shop.Place(3);
    // Six places on three shelves, locked ones included, none on display: the level-3 snack and
    // five level-1 ones.
    const double perCustomer = (90 + 5 * 10) * 1.2;
    const double seconds = 7.0 / (0.5 + 1);
    // In numbers: 140 × 1.2 is 168 a customer, one every 4.67 s gives 36 a second, and the factors
    // 1.2 and 0.1 bring that to 4.32.
    EXPECT_NEAR(table.GetOffLineEarningSpeed(), perCustomer / seconds * 1.2 * 0.1, 1e-5);
}
