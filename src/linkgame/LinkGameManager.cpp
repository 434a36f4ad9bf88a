/*
 * Carries a game through Prepare, Opening and Playing from the frame tick and settles it in
 * SetResult, the one gate that the win, the loss and the board's solved callback all pass. Timed
 * sequences are routines that wait in real time, because game time stands still while a game is
 * on. They carry the number of the game they began with, so a late one does not close a newer
 * game. OnWin and ForceLose put the state back to Prepare at once, while gameOpen_ stays true
 * until Hied takes the board away.
 */
#include "linkgame/LinkGameManager.h"

#include "engine/types/Fields.h"

#include "ui/audio/AudioManager.h"

#include "framework/config/Rows.h"
#include "framework/core/GameSetting.h"
#include "vocabulary/Events.h"
#include "vocabulary/ScreenState.h"

#include "engine/Runtime.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"

#include <algorithm>

namespace linkgame {

using vocabulary::GameEvent;

namespace {
// The current manager is held as a runtime service, so Ins can find it wherever a runtime exists.
struct Holder {
    engine::Ref<LinkGameManager> instance;
};

// Without the config this is 0, and OnFrame then treats the wait as over on its first frame in
// Prepare.
float GameCustomerTime() {
    auto basic = GameConfig::BasicConfic();
    return basic ? basic->GameCustomerTime() : 0.0f;
}

// Gives 0 without the config, which OnFrame tests for before it divides.
float LinkGameDuration() {
    auto basic = GameConfig::BasicConfic();
    return basic ? basic->LinkGameDuration() : 0.0f;
}
}  // namespace

void LinkGameManager::Describe(engine::Type<LinkGameManager>& type) {
    type.Base<framework::GameBehaviour>();
    type.Field("controller", &LinkGameManager::controller, engine::Optional);
    type.Inject(&LinkGameManager::shop);
    // StartLinkGame is overloaded, so the cast has to pick the version without arguments.
    type.Method("StartLinkGame",
                static_cast<void (LinkGameManager::*)()>(&LinkGameManager::StartLinkGame));
    type.Method("ResetGame", &LinkGameManager::ResetGame);
}

LinkGameManager* LinkGameManager::Ins() {
    if (!engine::Runtime::Exists()) return nullptr;
    return engine::Runtime::Current().Service<Holder>().instance.TryGet();
}

void LinkGameManager::OnCreate() {
    GameBehaviour::OnCreate();
    engine::Runtime::Current().Service<Holder>().instance = this;
    // The row count is the highest level a target may have. Without the table maxLevel stays 0,
    // which StartLinkGame reads as no limit.
    if (auto snacks = GetConfig<GameConfig::ElemtValueCfg>()) {
        maxLevel = static_cast<int>(snacks->Count());
    }
}

void LinkGameManager::OnDestroy() {
    auto& holder = engine::Runtime::Current().Service<Holder>();
    // A replacement may have registered itself before this one is destroyed, so the entry is
    // cleared only while it still names this manager.
    if (holder.instance.TryGet() == this) holder.instance = {};
    GameBehaviour::OnDestroy();
}

void LinkGameManager::OnFrame() {
    // While a guide runs, the offer timer, the countdown and the debug keys all stand still.
    if (vocabulary::ScreenState::Current().guiding) return;
    // Frame time: the game's time scale stands at 0 during a game.
    const float frame = engine::Runtime::Current().Clock().DeltaTime();
    if (linkGameState == State::Prepare) {
        linkGameTimer += frame;
        // A refused check leaves the state and the timer alone, so it is repeated each frame and
        // the offer comes as soon as the shop qualifies.
        if (linkGameTimer >= GameCustomerTime()) CheckLinkGameOpen();
    }
    if (isPlaying_ && controller && controller->isPlaying) {
        // The countdown only feeds the display: with a duration of 60 and 45 left the board gets
        // 0.75. Reaching 0 decides nothing here, as the loss comes from the customer's checkout.
        leftTime -= frame;
        const float duration = LinkGameDuration();
        controller->SetCountdown(duration > 0 ? leftTime / duration : 0.0f);
    }
    if (!framework::GameSetting::isDebug()) return;
    auto& input = engine::Runtime::Current().Service<engine::Input>();
    if (input.WasKeyPressed("A") && isPlaying_ && controller) controller->Win();
    if (input.WasKeyPressed("B") && !gameOpen_) CheckLinkGameOpen();
}

void LinkGameManager::CheckLinkGameOpen() {
    if (!shop || shop->IsBuffRunning(BonusBuff)) return;
    if (shop->SnackLevelRecord() >= LowestRecordOffered) OpenLinkGame();
}

void LinkGameManager::OpenLinkGame() {
    // Leaving Prepare stops the offer timer. The state is set before the event goes out, so that
    // listeners already see Opening.
    linkGameState = State::Opening;
    linkGameTimer = 0;
    Dispatch(GameEvent::OnLinkGameOpen);
}

void LinkGameManager::StartLinkGame() {
    // Only an open offer can be accepted, so a second tap, or one after the offer has expired,
    // does nothing.
    if (linkGameState != State::Opening) return;
    linkGameState = State::Playing;
    // A record of 9 draws from Range(10, 13), and a record of 2 counts as 6 and draws from
    // Range(7, 10). The result is then cut to maxLevel, so a draw of 12 with 11 rows becomes 11.
    const int v = std::max(shop ? shop->SnackLevelRecord() : 0, LowestRecordOffered);
    int level = engine::Runtime::Current().Rng().Range(v + 1, v + 4);
    if (maxLevel > 0) level = std::min(level, maxLevel);
    StartLinkGame(level);
}

void LinkGameManager::StartLinkGame(int lv) {
    if (controller && controller->isPlaying) return;
    // The board is spawned for the first game and kept; Hied only deactivates it, so later games
    // use it again.
    if (!controller) {
        engine::SceneObject* board = Spawn(BoardTemplate, &Object());
        controller = board ? board->GetComponent<LinkGameController>() : nullptr;
        if (!controller) {
            LogError(fmt::format("{} has no LinkGameController", BoardTemplate));
            // The state is already Playing when the call comes from an accepted offer. Without
            // this reset OnFrame would not count towards another offer.
            ResetGame();
            return;
        }
    }
    controller->OnWin = [this] { OnWin(); };
    // Solving can settle the win before OnWin pays it, so a checkout between the two finds a
    // result and is ignored.
    controller->OnSolved = [this] { SetResult(true); };
    // The new number makes routines left over from earlier games fail their comparison with game_.
    // It must be raised before Start receives it.
    ++game_;
    gameOpen_ = true;
    result_ = Result::None;
    paid_ = false;
    StartRoutine(Start(game_, lv));
}

engine::Routine LinkGameManager::Start(int game, int lv) {
    Dispatch(GameEvent::OnLinkGameStart);
    controller->Object().SetActive(true);
    controller->InitBoard(lv);
    controller->SetCountdown(1.0f);
    controller->StartPlay();
    framework::GameSetting::SetTimeScale(0.0f);

    // The time scale is 0 from here on, so a wait in scaled game time would not end.
    co_await engine::WaitRealtime(IntroSeconds);
    // A board solved during the intro has its result already.
    if (game != game_ || result_ != Result::None) co_return;
    // Play counts from the end of the intro, so the countdown starts with the full duration.
    SetPlaying(true);
    leftTime = LinkGameDuration();
    ui::AudioManager::PlayClip(ui::AudioManager::Clip::小游戏开始, 1.0f);
    ui::AudioManager::PlayBGM(ui::AudioManager::BGM::Heart);
    if (!shop) co_return;
    customer = shop->AddGameCustomer(lv);
    // Drops the previous game's target first, so that a game without a customer does not send its
    // snack to an old one.
    controller->flightTarget = nullptr;
    if (customer) {
        customer->onCheckOut = [this, game] {
            if (game == game_) OnGameCustomerCheckOut();
        };
        // The won snack still flies to this customer after the result lets it go.
        controller->flightTarget = [waiting = customer] { return waiting->BasketPosition(); };
    }
    Report("Start");
}

// Pays for a win. If OnSolved has already recorded it, SetResult is skipped, because a second call
// would return false and stop the payout.
void LinkGameManager::OnWin() {
    // A lost game is never won afterwards; a won game pays once.
    if (result_ != Result::Won && !SetResult(true)) return;
    if (paid_) return;
    paid_ = true;
    linkGameState = State::Prepare;
    linkGameTimer = 0;
    Dispatch(GameEvent::OnLinkGameWin);
    Report("Finish");
    StartRoutine(Payout(game_));
}

engine::Routine LinkGameManager::Payout(int game) {
    if (shop) {
        const bool boosted = shop->IsBuffRunning(BoostBuff);
        // Without the boost the count goes 1, 2, 3 and the third win grants the buff; with it the
        // count jumps straight to 3. Either way it starts again from 0.
        shop->SetEnergyCount(boosted ? WinsForBonus : shop->EnergyCount() + 1);
        if (shop->EnergyCount() >= WinsForBonus) {
            shop->AddBuff(BonusBuff);
            shop->SetEnergyCount(0);
        }
        // The amount is fixed before the loop, so all instalments are equal: earnings of 100, a
        // multiplier of 2 and 5 times make five payments of 200.
        double money = shop->SellingEarnings();
        if (boosted) {
            auto buffs = GetConfig<GameConfig::BuffVauleCfg>();
            if (auto row = buffs ? buffs->Get(BoostBuff) : nullptr) money *= row->Vaule();
        }
        auto basic = GameConfig::BasicConfic();
        const int times = basic ? basic->LinkGameRewardTimes() : 0;
        for (int i = 0; i < times; ++i) {
            shop->AddMoney(money);
            Dispatch(vocabulary::GameStateEvent::OnEarnMoney, {money});
            co_await engine::WaitRealtime(PayoutSpacing);
        }
    }
    co_await engine::WaitRealtime(WinHoldSeconds);
    if (game == game_) Hied();
}

engine::Routine LinkGameManager::HideAfter(int game, float seconds) {
    co_await engine::WaitRealtime(seconds);
    if (game == game_) Hied();
}

void LinkGameManager::OnGameCustomerCheckOut() {
    if (!gameOpen_ || result_ != Result::None) return;
    // The board stays up to show the loss, and HideAfter removes it after LoseHoldSeconds.
    ForceLose();
    Report("Fail");
    StartRoutine(HideAfter(game_, LoseHoldSeconds));
}

void LinkGameManager::ForceLose() {
    if (!SetResult(false)) return;
    // The result is fixed before the board is told, so nothing the board calls back can turn the
    // loss into a win.
    if (controller && controller->isPlaying) controller->Lose();
    linkGameState = State::Prepare;
    linkGameTimer = 0;
    Dispatch(GameEvent::OnLinkGameLose);
}

bool LinkGameManager::SetResult(bool win) {
    // The first result stands: later calls return false and change nothing, which callers use to
    // skip their own follow-up.
    if (!gameOpen_ || result_ != Result::None) return false;
    result_ = win ? Result::Won : Result::Lost;
    ReleaseTimeScale();
    if (auto waiting = std::exchange(customer, nullptr)) {
        waiting->onCheckOut = nullptr;
        waiting->SetResult(win);
    }
    SetPlaying(false);
    ui::AudioManager::PlayClip(
        win ? ui::AudioManager::Clip::小游戏胜利 : ui::AudioManager::Clip::小游戏失败, 1.0f);
    return true;
}

void LinkGameManager::Hied() {
    // Needs a result first, since SetResult is what ends play. A repeated call finds gameOpen_
    // false and does not send the close event again.
    if (isPlaying_ || !gameOpen_) return;
    gameOpen_ = false;
    if (controller) controller->Object().SetActive(false);
    linkGameState = State::Prepare;
    linkGameTimer = 0;
    ReleaseTimeScale();
    Dispatch(GameEvent::OnLinkGameClose);
}

void LinkGameManager::Close() {
    if (!isPlaying_) return;
    // Closing during play counts as a loss. ForceLose must come first because it clears
    // isPlaying_, without which Hied would return early.
    ForceLose();
    Hied();
    Report("Close");
}

void LinkGameManager::ResetGame() {
    linkGameState = State::Prepare;
    linkGameTimer = 0;
}

void LinkGameManager::SetPlaying(bool playing) {
    // The flag is mirrored in the shared screen state, so change it only through here to keep the
    // two equal.
    isPlaying_ = playing;
    vocabulary::ScreenState::Current().linkGamePlaying = playing;
}

void LinkGameManager::ReleaseTimeScale() {
    // A guide sequence that holds the shop still releases it itself.
    if (!vocabulary::ScreenState::Current().guiding) framework::GameSetting::SetTimeScale(1.0f);
}

void LinkGameManager::Report(std::string_view state) {
    if (shop) shop->ReportMiniGame(state);
}

}  // namespace linkgame
