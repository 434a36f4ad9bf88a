// Runs the link game around the shop. After the player has spent a while in the shop it offers a
// game; an accepted offer stops the shop's game time, opens the board with a target a few levels
// above the best snack and sends a customer who walks toward the checkout. Merging the board down
// to one snack first is a win: the selling snacks' earnings are paid several times and every third
// win grants a bonus buff. The customer checking out first is a loss. Each game has exactly one
// result, and however it ends the shop's time runs again and the bottom bar comes back.
#pragma once

#include "linkgame/LinkGameController.h"

#include "framework/behaviour/GameBehaviour.h"

#include <glm/glm.hpp>

#include <functional>
#include <memory>
#include <optional>
#include <string_view>

namespace linkgame {

// The waiting customer of a game, as the shop floor shows it.
class LinkCustomer {
public:
    virtual ~LinkCustomer() = default;
    // Shows the win or lose mark and walks out.
    virtual void SetResult(bool win) = 0;
    // Where a won snack flies to, in world space; nothing once the customer has left.
    virtual std::optional<glm::vec3> BasketPosition() const { return std::nullopt; }
    // The shop floor runs this when the customer checks out.
    std::function<void()> onCheckOut;
};

// What the link game needs of the shop: the shop's side binds an implementation as the view
// context's default for this type.
class LinkGameShop : public engine::Object {
public:
    // The best normal snack level made so far.
    virtual int SnackLevelRecord() const = 0;
    virtual bool IsBuffRunning(int buffId) const = 0;
    virtual void AddBuff(int buffId) = 0;
    virtual int EnergyCount() const = 0;
    virtual void SetEnergyCount(int count) = 0;
    // The sum of the earnings of the snacks on display.
    virtual double SellingEarnings() const = 0;
    // Money that does not count in the day's earnings.
    virtual void AddMoney(double money) = 0;
    virtual std::shared_ptr<LinkCustomer> AddGameCustomer(int level) = 0;
    // The analytics event "MiniGame" with its "State".
    virtual void ReportMiniGame(std::string_view state) = 0;
};

class LinkGameManager : public framework::GameBehaviour {
public:
    enum class State { Prepare = 0, Opening = 1, Playing = 2 };

    // While buff row 4 runs no game is offered; three wins grant it.
    static constexpr int BonusBuff = 4;
    // While buff row 5 runs every win grants row 4 and its payout is multiplied.
    static constexpr int BoostBuff = 5;
    static constexpr int WinsForBonus = 3;
    static constexpr int LowestRecordOffered = 6;
    static constexpr float IntroSeconds = 3.0f;
    static constexpr float PayoutSpacing = 0.2f;
    static constexpr float WinHoldSeconds = 2.0f;
    static constexpr float LoseHoldSeconds = 3.0f;
    static constexpr const char* BoardTemplate = "Prefabs/Scene/LinkGame/LinkGame";

    static void Describe(engine::Type<LinkGameManager>& type);
    static LinkGameManager* Ins();

    State linkGameState = State::Prepare;
    float linkGameTimer = 0.0f;
    float leftTime = 0.0f;
    engine::Ref<LinkGameController> controller;
    std::shared_ptr<LinkCustomer> customer;
    int maxLevel = 0;
    std::shared_ptr<LinkGameShop> shop;

    bool IsPlaying() const { return isPlaying_; }

    void OnCreate() override;
    void OnDestroy() override;
    void OnFrame() override;

    void CheckLinkGameOpen();
    void OpenLinkGame();
    void StartLinkGame();
    void StartLinkGame(int lv);
    void OnWin();
    void OnGameCustomerCheckOut();
    void ForceLose();
    // Decides the game's result; false when it was decided already.
    bool SetResult(bool win);
    void Hied();
    void Close();
    void ResetGame();

private:
    enum class Result { None, Won, Lost };

    engine::Routine Start(int game, int lv);
    engine::Routine Payout(int game);
    engine::Routine HideAfter(int game, float seconds);
    void SetPlaying(bool playing);
    void ReleaseTimeScale();
    void Report(std::string_view state);

    bool isPlaying_ = false;
    // The game in progress, from its start to its close; every sequence names the game it serves.
    int game_ = 0;
    bool gameOpen_ = false;
    Result result_ = Result::None;
    bool paid_ = false;
};

}  // namespace linkgame
