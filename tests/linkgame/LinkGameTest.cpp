/*
 * Plays the link game at two depths. The board tests build only the board window and check the
 * grid, its views and the taps, while the LinkFlow tests run the manager from the offer through
 * the intro, play and ending to the closing event. Both move time by stepping frames, so waits are
 * written as the game's own durations plus a little extra. Outcomes are read from the recording
 * shop, its customer and the counts of events heard.
 */
#include "Harness.h"

#include "framework/core/GameSetting.h"
#include "vocabulary/ScreenState.h"

#include "engine/input/Input.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <set>

using namespace linkgame;
using vocabulary::GameEvent;

namespace {

// A join in a given direction: `first` leaves the board and `second` goes up a level. Both point
// at items that the board holds.
struct Move {
    LinkItem* first;
    LinkItem* second;
};

// Every pair of shown items that joins now, both ways round.
std::vector<Move> LegalMoves(LinkBoard& board) {
    std::vector<Move> moves;
    for (LinkItem* a : board.Items()) {
        for (LinkItem* b : board.Items()) {
            // Hidden items stand for emptied cells, so they are passed over before the board is
            // asked about a path.
            if (a->Object().ActiveSelf() && b->Object().ActiveSelf() && a != b &&
                board.Link(*a, *b)) {
                moves.push_back({a, b});
            }
        }
    }
    return moves;
}

// Taps the first pair that joins and lets the move play out.
void PlayMove(test::Run& run, LinkGameController& controller) {
    // The path is a list of segments, so the joined items lie at the start of the first and the
    // end of the last.
    auto path = controller.linkBoard->CheckIsAnyLink();
    ASSERT_TRUE(path);
    controller.SelectItem(*controller.linkBoard->GetItemByPoint(path->front().a));
    controller.SelectItem(*controller.linkBoard->GetItemByPoint(path->back().b));
    // The extra 0.05 s carries the frames past the end of the move, so the grid has changed on
    // return.
    run.Advance(LinkGameController::MoveSeconds + 0.05);
}

void PlayUntilOneLeft(test::Run& run, LinkGameController& controller) {
    while (!controller.linkBoard->IsWin()) PlayMove(run, controller);
}

}  // namespace

TEST(LinkBoard, EveryBoardPlayedByAnyLegalMovesEndsInOneSnackOfTheWantedLevel) {
    test::Run run;
    LinkGameController* controller = run.MakeController();
    run.Frame();
    LinkBoard& board = *controller->linkBoard;
    // A fixed seed repeats the same choice of moves, so a failure can be reproduced.
    std::mt19937 pick(7);
    for (int wanted = 7; wanted <= 30; ++wanted) {
        std::set<int> lowest;
        // Forty boards per level give each starting group a chance to appear, which the set
        // comparison at the end needs.
        for (int game = 0; game < 40; ++game) {
            controller->InitBoard(wanted);
            const auto levels = board.linkHelper.GetAllPoint();
            ASSERT_EQ(levels.size(), 16u);
            lowest.insert(*std::min_element(levels.begin(), levels.end()));
            while (!board.IsWin()) {
                auto moves = LegalMoves(board);
                // The board window reshuffles before the next tap whenever nothing joins.
                ASSERT_FALSE(moves.empty()) << "stuck at level " << wanted;
                Move move = moves[pick() % moves.size()];
                // Changes the board directly instead of tapping, so no move animation has to be
                // played and no frames are run.
                board.RemoveItem(*move.first);
                board.LevelUp(*move.second);
                // Skipped after the last join, because a single snack has nothing to join with and
                // would look stuck.
                if (!board.IsWin()) controller->CheckLinkable();
            }
            // Two snacks of one level make one of the next, so a board started from the right mix
            // always ends here after 15 joins.
            ASSERT_EQ(board.linkHelper.GetAllPoint(), std::vector<int>{wanted});
        }
        // The lowest snack tells the group: key 7 starts at wanted - 6, 8 at - 7, 9 at - 8.
        const std::set<int> groups = wanted == 7 ? std::set<int>{1}
                                     : wanted == 8
                                         ? std::set<int>{1, 2}
                                         : std::set<int>{wanted - 8, wanted - 7, wanted - 6};
        // Level 0 means an empty cell, so groups that would start there drop out: 7 leaves only 1,
        // 8 leaves 2 and 1, and 9 is the first with all three, 1, 2 and 3.
        EXPECT_EQ(lowest, groups) << wanted;
    }
}

TEST(LinkBoard, ViewsFollowTheGridThroughMovesAndShuffles) {
    test::Run run;
    LinkGameController* controller = run.MakeController();
    run.Frame();
    LinkBoard& board = *controller->linkBoard;
    controller->InitBoard(9);
    ASSERT_EQ(board.Items().size(), 16u);
    // Checks that item i sits at the cell of index i and mirrors its level. Positions are compared
    // for hidden items too, since they keep their place.
    auto agree = [&] {
        for (int i = 0; i < 16; ++i) {
            LinkItem& item = *board.Items()[static_cast<size_t>(i)];
            const Point p = board.GetPointByIndex(i);
            ASSERT_EQ(board.GetIndexByPoint(p), i);
            ASSERT_EQ(item.Object().Transform().LocalPosition(), board.GetPositionByPoint(p));
            const int level = board.linkHelper.Cell(p);
            ASSERT_EQ(item.Object().ActiveSelf(), level > 0) << i;
            // A hidden item's own level is not compared, as only the grid's 0 counts for an empty
            // cell.
            if (level > 0) {
                ASSERT_EQ(item.Level(), level) << i;
            }
        }
    };
    // The inner cells sit centred on the board, X to the right and Y downward.
    EXPECT_EQ(board.GetPositionByPoint({1, 1}), glm::vec3(-150, 150, 0));
    // The playable cells run from 1 to 4 with their centre at 2.5, so x = (4 - 2.5) * 100 = 150,
    // and y is the same with its sign turned.
    EXPECT_EQ(board.GetPositionByPoint({4, 4}), glm::vec3(150, -150, 0));
    agree();
    PlayMove(run, *controller);
    agree();
    // Shuffled after a move, so the check also covers a board with an empty cell.
    board.RandomPos();
    agree();
}

TEST(LinkBoard, TapsSelectJoinAndIgnoreTapsDuringAMove) {
    test::Run run;
    LinkGameController* controller = run.MakeController();
    run.Frame();
    LinkBoard& board = *controller->linkBoard;
    controller->InitBoard(7);
    controller->StartPlay();
    std::vector<LinkItem*> items = board.Items();
    LinkItem* a = items[0];
    // A different level is sure to exist: this board's lowest snack is 1, and 16 snacks of level 1
    // would merge only to level 5, not 7.
    LinkItem* other = *std::find_if(items.begin(), items.end(),
                                    [&](LinkItem* i) { return i->Level() != a->Level(); });
    controller->SelectItem(*a);
    controller->SelectItem(*other);
    EXPECT_EQ(controller->selectItem.TryGet(), other) << "a different level moves the selection";

    auto path = board.CheckIsAnyLink();
    LinkItem* first = board.GetItemByPoint(path->front().a);
    LinkItem* second = board.GetItemByPoint(path->back().b);
    controller->SelectItem(*first);
    controller->SelectItem(*second);
    // The selection is cleared as soon as the move starts, while the grid changes only when it
    // ends.
    EXPECT_EQ(controller->selectItem.TryGet(), nullptr);
    EXPECT_TRUE(controller->isAnim);
    // The same pair tapped again during the move only selects.
    const int left = board.linkHelper.GetLeftCount();
    const int level = second->Level();
    controller->SelectItem(*first);
    controller->SelectItem(*second);
    EXPECT_EQ(controller->selectItem.TryGet(), second);
    run.Advance(LinkGameController::MoveSeconds + 0.05);
    // One less, not two: the repeated taps did not start a second move.
    EXPECT_EQ(board.linkHelper.GetLeftCount(), left - 1);
    EXPECT_FALSE(first->Object().ActiveSelf());
    EXPECT_EQ(second->Level(), level + 1);
}

TEST(LinkBoard, MarksAPairThatJoinsForTheGuideAfterEveryMove) {
    test::Run run;
    LinkGameController* controller = run.MakeController();
    run.Frame();
    LinkBoard& board = *controller->linkBoard;
    controller->InitBoard(8);
    controller->StartPlay();
    // Ends with two left, so the marks are checked before 14 joins. They are looked up anew each
    // time, because they move to other items.
    while (board.linkHelper.GetLeftCount() > 2) {
        engine::SceneObject* a = run.World().FindByIdentity(LinkGameController::PointA);
        engine::SceneObject* b = run.World().FindByIdentity(LinkGameController::PointB);
        ASSERT_TRUE(a && b);
        ASSERT_NE(a, b);
        ASSERT_TRUE(a->ActiveSelf() && b->ActiveSelf());
        // The marked pair must really join, or a guide that points at it would leave the player
        // stuck.
        ASSERT_TRUE(board.Link(*a->GetComponent<LinkItem>(), *b->GetComponent<LinkItem>()));
        // The guide's taps, as a player would make them.
        controller->SelectItem(*a->GetComponent<LinkItem>());
        controller->SelectItem(*b->GetComponent<LinkItem>());
        run.Advance(LinkGameController::MoveSeconds + 0.05);
    }
}

// Starts each test with a manager that has already run one frame and is waiting to make an offer.
// The member order matters: `manager` and `shop` are both set up from `run`.
struct LinkFlow : ::testing::Test {
    test::Run run;
    LinkGameManager* manager = run.MakeManager();
    test::FakeShop& shop = *run.shop;

    void Offer() {
        // Just over the wait of about 10 s, counted from the manager's last reset.
        run.Advance(10.1);
        ASSERT_EQ(manager->linkGameState, LinkGameManager::State::Opening);
    }
    // Accepts the offer and waits out the intro.
    void Begin() {
        Offer();
        manager->StartLinkGame();
        // The intro passes although the time scale is 0 during a game, so the link game does not
        // run on scaled time.
        run.Advance(LinkGameManager::IntroSeconds + 0.1);
        ASSERT_TRUE(manager->IsPlaying());
    }
    void Solve() { PlayUntilOneLeft(run, *manager->controller); }
    float Scale() { return framework::GameSetting::TimeScale(); }
};

TEST_F(LinkFlow, OffersAGameOnlyFromLevelSixAfterTheWaitOutsideGuides) {
    shop.record = 5;
    run.Advance(60);
    EXPECT_EQ(run.heard[GameEvent::OnLinkGameOpen], 0);

    shop.record = 6;
    // Clears whatever the minute above may have added, so the next wait starts from nothing.
    manager->linkGameTimer = 0;
    vocabulary::ScreenState::Current().guiding = true;
    run.Advance(20);
    EXPECT_EQ(run.heard[GameEvent::OnLinkGameOpen], 0) << "the wait stands still during a guide";
    vocabulary::ScreenState::Current().guiding = false;
    // Had the 20 s under the guide counted, the offer would come on the first of these frames. It
    // comes only after another 9.8 + 0.3 s.
    run.Advance(9.8);
    EXPECT_EQ(run.heard[GameEvent::OnLinkGameOpen], 0);
    run.Advance(0.3);
    EXPECT_EQ(run.heard[GameEvent::OnLinkGameOpen], 1);

    shop.running = {LinkGameManager::BonusBuff};
    // Makes the manager wait for a new offer again; without it the open offer alone would explain
    // the silence.
    manager->ResetGame();
    run.Advance(20);
    EXPECT_EQ(run.heard[GameEvent::OnLinkGameOpen], 1) << "no offer while the bonus buff runs";
}

TEST_F(LinkFlow, TargetsAFewLevelsAboveTheBestSnackWithinTheTable) {
    // The targets fit one to three levels above the record, with 4 treated like 6 and 10 stopping
    // at 12 instead of 13.
    const std::pair<int, std::set<int>> cases[] = {{4, {7, 8, 9}}, {6, {7, 8, 9}}, {10, {11, 12}}};
    for (const auto& [record, targets] : cases) {
        std::set<int> seen;
        for (int i = 0; i < 60; ++i) {
            shop.record = record;
            // Opened directly, without the wait and without frames, which keeps sixty rounds
            // quick.
            manager->OpenLinkGame();
            manager->StartLinkGame();
            // Merged to the end, the snacks make one of the target level.
            double worth = 0;
            for (int level : manager->controller->linkBoard->linkHelper.GetAllPoint()) {
                // A snack of level n weighs 2^n, and joining two of 8 into one of 16 keeps the
                // sum. A board that adds up to 128 therefore ends at level 7.
                worth += std::ldexp(1.0, level);
            }
            seen.insert(std::ilogb(worth));
            manager->ForceLose();
            // Takes the lost game away so that the next round can open a new one.
            manager->Hied();
        }
        EXPECT_EQ(seen, targets) << record;
    }
}

TEST_F(LinkFlow, AWinPaysTheSellingSnacksSeveralTimesAndEveryThirdGrantsTheBuff) {
    for (int win = 1; win <= 3; ++win) {
        Begin();
        Solve();
        EXPECT_EQ(Scale(), 1.0f) << "time runs again at the result";
        // The win is announced only after the snack has shrunk and flown, not at the last join.
        run.Advance(LinkGameController::ShrinkSeconds + LinkGameController::FlightSeconds + 0.2);
        EXPECT_EQ(run.heard[GameEvent::OnLinkGameWin], win);
        // Covers the five spaced payouts and the time the result stays up, after which the window
        // closes.
        run.Advance(5 * LinkGameManager::PayoutSpacing + LinkGameManager::WinHoldSeconds + 0.2);
        EXPECT_EQ(run.heard[GameEvent::OnLinkGameClose], win);
        EXPECT_EQ(shop.money, win * 5 * 10.0);
        // Holds one entry on each pass, since every game brings its own customer.
        EXPECT_EQ(shop.customer->results, std::vector<bool>{true});
    }
    // Three wins leave a single grant, so the first two gave none.
    EXPECT_EQ(shop.added, std::vector<int>{LinkGameManager::BonusBuff});
    EXPECT_EQ(shop.energy, 0);

    shop.running = {LinkGameManager::BoostBuff};
    shop.money = 0;
    Begin();
    Solve();
    run.Advance(8);
    EXPECT_EQ(shop.added.size(), 2u) << "with the boost every win grants the buff";
    // With the boost each of the five payouts is tripled: 5 * 10 * 3 = 150.
    EXPECT_EQ(shop.money, 5 * 10.0 * 3);
}

TEST_F(LinkFlow, TheLastSnackShrinksAndFliesToTheBasketBeforeTheWin) {
    Begin();
    engine::SceneObject& icon = *manager->controller->icon_img;
    Solve();
    ASSERT_TRUE(icon.ActiveSelf());
    const glm::vec3 start = icon.Transform().Position();
    run.Advance(LinkGameController::ShrinkSeconds + 0.05);
    EXPECT_NEAR(icon.Transform().LocalScale().x, LinkGameController::IconShrink, 1e-3);

    // The customer walks on during the flight; the snack lands where the basket is now.
    shop.customer->basket = {-200, 400, 0};
    run.Advance(LinkGameController::FlightSeconds / 2);
    const glm::vec3 halfway = icon.Transform().Position();
    EXPECT_LT(glm::distance(halfway, shop.customer->basket),
              glm::distance(start, shop.customer->basket));
    EXPECT_EQ(run.heard[GameEvent::OnLinkGameWin], 0);
    // Stops about 0.1 s short of landing, where the snack must have less than a tenth of the way
    // left.
    run.Advance(LinkGameController::FlightSeconds / 2 - 0.1);
    EXPECT_LT(glm::distance(icon.Transform().Position(), shop.customer->basket),
              0.1f * glm::distance(start, shop.customer->basket));
    run.Advance(0.2);
    EXPECT_FALSE(icon.ActiveSelf());
    EXPECT_EQ(run.heard[GameEvent::OnLinkGameWin], 1);
    // The guide's marks are gone after a win, so nothing can point at a finished board.
    EXPECT_EQ(run.World().FindByIdentity(LinkGameController::PointA), nullptr);
    EXPECT_EQ(run.World().FindByIdentity(LinkGameController::PointB), nullptr);
}

TEST_F(LinkFlow, ACheckoutDuringTheFinalFlightIsStillOneWin) {
    Begin();
    Solve();
    ASSERT_TRUE(manager->controller->isEndAnim);
    // Holds on to this customer so that its verdicts can be read after the game has closed.
    auto customer = shop.customer;
    // The callback may already have been cleared by now, so it is tested first; the manager is
    // then told directly, to cover that route as well.
    if (customer->onCheckOut) customer->onCheckOut();
    manager->OnGameCustomerCheckOut();
    run.Advance(10);
    EXPECT_EQ(run.heard[GameEvent::OnLinkGameWin], 1);
    EXPECT_EQ(run.heard[GameEvent::OnLinkGameLose], 0);
    EXPECT_EQ(customer->results, std::vector<bool>{true});
    EXPECT_EQ(shop.reports, (std::vector<std::string>{"Start", "Finish"}));
    EXPECT_EQ(shop.money, 50);
}

TEST_F(LinkFlow, EveryEndingReleasesTheShopAndBringsTheBarBack) {
    enum class End { Win, Checkout, Close, WinUnderGuide };
    for (End end : {End::Win, End::Checkout, End::Close, End::WinUnderGuide}) {
        // Counts add up over the four passes, so each compares with the value it started from.
        const int closed = run.heard[GameEvent::OnLinkGameClose];
        Begin();
        EXPECT_EQ(Scale(), 0.0f);
        EXPECT_TRUE(vocabulary::ScreenState::Current().linkGamePlaying);
        switch (end) {
            case End::Win:
                Solve();
                break;
            case End::Checkout:
                shop.customer->onCheckOut();
                break;
            case End::Close:
                manager->controller->Close();
                break;
            case End::WinUnderGuide:
                // The guide begins during play and keeps time stopped after the win, which is why
                // this ending alone expects a scale of 0.
                vocabulary::ScreenState::Current().guiding = true;
                Solve();
                break;
        }
        // Checked before the wait below: the shop is released when the game ends, not when the
        // window closes.
        EXPECT_FALSE(manager->IsPlaying());
        EXPECT_FALSE(vocabulary::ScreenState::Current().linkGamePlaying);
        EXPECT_EQ(Scale(), end == End::WinUnderGuide ? 0.0f : 1.0f) << static_cast<int>(end);
        run.Advance(8);
        EXPECT_EQ(run.heard[GameEvent::OnLinkGameClose], closed + 1) << static_cast<int>(end);
        EXPECT_EQ(manager->linkGameState, LinkGameManager::State::Prepare);
        EXPECT_FALSE(manager->controller->Object().ActiveSelf());
        // Put back for the next pass, since the wait for an offer stands still during a guide.
        vocabulary::ScreenState::Current().guiding = false;
        framework::GameSetting::SetTimeScale(1.0f);
    }
    // The checkout and the closed window are the two losses; the two wins pay 50 each, which makes
    // the 100 below.
    EXPECT_EQ(run.heard[GameEvent::OnLinkGameLose], 2);
    EXPECT_EQ(shop.money, 100) << "a loss pays nothing";
}

TEST_F(LinkFlow, ClosingDuringTheFinalFlightDoesNothing) {
    Begin();
    Solve();
    // The board is already solved, so closing must not turn the coming win into a loss.
    manager->controller->Close();
    run.Advance(8);
    EXPECT_EQ(run.heard[GameEvent::OnLinkGameLose], 0);
    EXPECT_EQ(run.heard[GameEvent::OnLinkGameWin], 1);
}

TEST_F(LinkFlow, TheWinKeyWorksOnlyInADebugRun) {
    auto& input = run.runtime.Service<engine::Input>();
    Begin();
    input.BeginFrame();
    input.KeyDown("A");
    run.Frame();
    EXPECT_TRUE(manager->IsPlaying());
    // The only thing changed between the two presses, so the different outcome comes from the
    // debug switch.
    framework::GameSetting::isDebug() = true;
    input.BeginFrame();
    input.KeyDown("A");
    run.Frame();
    EXPECT_FALSE(manager->IsPlaying());
    // Heard after a single frame, without waiting for the snack to shrink and fly.
    EXPECT_EQ(run.heard[GameEvent::OnLinkGameWin], 1);
}

TEST_F(LinkFlow, AnOfferLeftUnansweredLetsAnotherCome) {
    engine::SceneObject& offer = run.World().CreateObject("Offer");
    engine::SceneObject& button = run.World().CreateObject("Button", &offer);
    offer.SetActive(false);  // as loaded: the fields are set before the offer comes alive
    auto* trigger = offer.AddComponent<LinkGameTrigger>();
    trigger->view = &button;
    offer.SetActive(true);
    run.Frame();
    // The trigger hides its view on its own once it is alive; the button was active when created.
    EXPECT_FALSE(button.ActiveSelf());
    Offer();
    EXPECT_TRUE(button.ActiveSelf());
    EXPECT_EQ(run.vibrator->Pulses(), 1) << "the offer makes the device vibrate once";
    // The unanswered offer has run out by now, and the manager is back to waiting.
    run.Advance(15.2);
    EXPECT_FALSE(button.ActiveSelf());
    EXPECT_EQ(manager->linkGameState, LinkGameManager::State::Prepare);
    run.Advance(10.1);
    // The wait starts again after the lapsed offer, so the second one needs another 10 s or so.
    EXPECT_EQ(run.heard[GameEvent::OnLinkGameOpen], 2);
    EXPECT_EQ(run.vibrator->Pulses(), 2);

    trigger->OnClickStart();
    // Playing begins with the click itself, as no frame runs in between, and the button goes at
    // the same moment.
    EXPECT_EQ(manager->linkGameState, LinkGameManager::State::Playing);
    EXPECT_FALSE(button.ActiveSelf());
}
