// A run with the link game's types, its small tables, a shop that records what the game asks of
// it, and a board window and manager built in code the way the scene template lays them out.
#pragma once

#include "linkgame/LinkGameManager.h"
#include "linkgame/LinkGameTrigger.h"
#include "linkgame/Register.h"

#include "services/core/Backends.h"
#include "services/platform/Vibrator.h"

#include "framework/Register.h"
#include "framework/behaviour/ViewContext.h"
#include "framework/events/EventManager.h"
#include "vocabulary/Events.h"
#include "vocabulary/Register.h"

#include "engine/Runtime.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace test {

// Keeps every verdict it is given, so a test can tell one result from two. The basket is read
// afresh on each call and may be moved in the middle of a flight.
struct FakeCustomer : linkgame::LinkCustomer {
    std::vector<bool> results;
    glm::vec3 basket{300, 700, 0};
    void SetResult(bool win) override { results.push_back(win); }
    std::optional<glm::vec3> BasketPosition() const override { return basket; }
};

struct FakeShop : linkgame::LinkGameShop {
    // The lowest record at which a game is offered, so the flow tests get offers without setting
    // it.
    int record = 6;
    std::vector<int> running;
    // Granted buffs are only noted here and never enter `running`. A bonus won in one game
    // therefore does not hold back the next offer unless a test puts it in `running` itself.
    std::vector<int> added;
    int energy = 0;
    double earnings = 10;
    double money = 0;
    std::vector<std::string> reports;
    // The customer of the latest game, null before the first one.
    std::shared_ptr<FakeCustomer> customer;

    int SnackLevelRecord() const override { return record; }
    bool IsBuffRunning(int id) const override {
        return std::find(running.begin(), running.end(), id) != running.end();
    }
    void AddBuff(int id) override { added.push_back(id); }
    int EnergyCount() const override { return energy; }
    void SetEnergyCount(int count) override { energy = count; }
    double SellingEarnings() const override { return earnings; }
    void AddMoney(double amount) override { money += amount; }
    std::shared_ptr<linkgame::LinkCustomer> AddGameCustomer(int) override {
        // A new customer for each game means that `results` starts empty each time; a test that
        // needs the old one must keep its own pointer.
        customer = std::make_shared<FakeCustomer>();
        return customer;
    }
    void ReportMiniGame(std::string_view state) override { reports.emplace_back(state); }
};

// Must stay where it was built, because the shop provider and the event listeners capture `this`.
struct Run {
    // The fixture macro is joined to "/linkgame" as adjacent literals, so it has to be a string
    // literal.
    engine::Runtime runtime{engine::Runtime::Options{{SNACK_FIXTURES "/linkgame"}, 1, true}};
    std::shared_ptr<FakeShop> shop = std::make_shared<FakeShop>();
    // Reading an event that never came inserts a 0, which lets tests compare counts without a
    // lookup first.
    std::map<vocabulary::GameEvent, int> heard;
    std::shared_ptr<services::RecordingVibrator> vibrator =
        std::make_shared<services::RecordingVibrator>();

    Run() {
        services::Backends::Current().SetVibration(vibrator);
        vocabulary::RegisterTypes(runtime.Types());
        framework::RegisterTypes(runtime.Types());
        linkgame::RegisterTypes(runtime.Types());
        // Registered under the interface's type, not the fake's, and the lambda reads `shop` at
        // each call, so a replaced shop would be picked up.
        framework::ViewContext::SetDefault(typeid(linkgame::LinkGameShop), [this] { return shop; });
        auto& events = framework::EventManager::Instance().GetDispatcher<vocabulary::GameEvent>();
        for (auto e :
             {vocabulary::GameEvent::OnLinkGameOpen, vocabulary::GameEvent::OnLinkGameStart,
              vocabulary::GameEvent::OnLinkGameWin, vocabulary::GameEvent::OnLinkGameLose,
              vocabulary::GameEvent::OnLinkGameClose}) {
            events.AddListener(framework::EventManager::KeyOf(e), [this, e](const engine::Args&) {
                ++heard[e];
                return std::any();
            });
        }
    }
    engine::Scene& World() { return runtime.World(); }
    void Frame(double seconds = 0.1) { runtime.Frame(seconds); }
    void Advance(double seconds, double step = 0.1) {
        // The small margin absorbs rounding: ten additions of 0.1 give slightly less than 1, which
        // would otherwise run an eleventh frame. A time between steps rounds up, so 0.25 s takes
        // three frames of 0.1.
        for (double t = 0; t < seconds - 1e-9; t += step) Frame(step);
    }

    // Board window > board > items, with one item that the board copies for the other fifteen.
    linkgame::LinkGameController* MakeController(engine::SceneObject* parent = nullptr) {
        engine::SceneObject& window = World().CreateObject("LinkGame", parent);
        engine::SceneObject& grid = World().CreateObject("Board", &window);
        engine::SceneObject& items = World().CreateObject("Items", &grid);
        engine::SceneObject& item = World().CreateObject("Item", &items);
        item.AddComponent<linkgame::LinkItem>();
        auto* board = grid.AddComponent<linkgame::LinkBoard>();
        // Set before any frame runs, so the board finds its root and spacing when it first
        // updates.
        board->root = &items;
        board->spacing = {100, 100};
        engine::SceneObject& icon = World().CreateObject("Icon", &window);
        auto* controller = window.AddComponent<linkgame::LinkGameController>();
        controller->linkBoard = board;
        // The slider, the line renderer and the result images are not assigned here, so the
        // controller has to work without them.
        controller->icon_img = &icon;
        return controller;
    }
    linkgame::LinkGameManager* MakeManager() {
        engine::SceneObject& object = World().CreateObject("LinkGameManager");
        auto* manager = object.AddComponent<linkgame::LinkGameManager>();
        // The controller is handed over before the frame below, so the manager already has it on
        // its first update.
        manager->controller = MakeController(&object);
        Frame();
        return manager;
    }
};

}  // namespace test
