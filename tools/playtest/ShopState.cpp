/*
 * Reads the shop's models for a playtest and changes them through their own calls. ShopStateKeys
 * and ShopProgress look the models and the current shop up afresh on each call, so they can run
 * before a game exists. WatchShop adds event listeners that fill the Observed counters, which
 * ShopStateKeys prints along with the model's values; events before that call are not counted.
 * GiveSnack, CrowdShop and GiveResource need an open shop and, when they cannot do their work,
 * return false with the reason in `error`.
 */
#include "ShopState.h"

#include "shop/components/BuffComponent.h"
#include "shop/components/ShopComponent.h"
#include "shop/components/StoreComponent.h"
#include "shop/guide/GuideModel.h"
#include "shop/model/GameModel.h"
#include "shop/model/StateModel.h"

#include "framework/events/EventManager.h"
#include "framework/model/ModuleManager.h"
#include "vocabulary/Events.h"

#include "engine/Runtime.h"

#include <fmt/format.h>

#include <memory>
#include <vector>

namespace playtest {
namespace {

// What this run has observed.
struct Observed {
    // Set by the first WatchShop call; a second set of listeners would count each event twice.
    bool watching = false;
    int linkWins = 0;
    int linkOffers = 0;
    int sales = 0;        // customers who paid at the checkout
    double linkPaid = 0;  // money the link games paid, apart from the customers' own purchases
};

// The current runtime holds the counters, so the listeners capture nothing and look them up at
// each event.
Observed& Seen() { return engine::Runtime::Current().Service<Observed>(); }

// Adds the quotes and escapes nothing, so the text must hold no quote or backslash of its own.
std::string Quoted(std::string_view text) { return fmt::format("\"{}\"", text); }

const char* StateName(shop::Element::State state) {
    switch (state) {
        case shop::Element::State::Selling:
            return "Selling";
        case shop::Element::State::Idle:
            return "Idle";
        case shop::Element::State::Boxing:
            return "Boxing";
    }
    return "?";
}

// Looks the name up in the runtime's type registry; an enum that is not registered there gives an
// empty string, which ShopStateKeys prints as "".
std::string GuideName(vocabulary::GuideStep step) {
    const auto* info = engine::Runtime::Current().Types().FindEnum<vocabulary::GuideStep>();
    return info ? std::string(info->NameOf(static_cast<int64_t>(step))) : std::string();
}

// Goes through all of shelfes, while ShopStateKeys lists only positions below kSuperShelfPos, so
// the two counts may differ. CrowdShop compares this count before and after a call to see whether
// a place was opened.
int CountOpenShelfPlaces(const shop::ShopComponent& shopComponent) {
    int open = 0;
    for (const auto& shelf : shopComponent.shelfes) {
        for (const auto& slot : shelf->shelfSlots) open += slot->isLock ? 0 : 1;
    }
    return open;
}

}  // namespace

// Every value that depends on a model or the shop starts as the bare word null and is replaced
// once its source is found, so the set of keys stays the same at every stage of the game. The
// pieces are finished JSON text and go into the result as they are.
std::string ShopStateKeys() {
    auto game = framework::ModuleManager::Loaded<shop::GameModel>();
    auto state = framework::ModuleManager::Loaded<shop::StateModel>();
    auto guide = framework::ModuleManager::Loaded<shop::GuideModel>();
    auto room = shop::CurrentShop();
    const char* none = "null";

    std::string guiding = none, finished = none;
    if (guide) {
        // With the guide model loaded but no guide running, "guide" is null while "finishedGuides"
        // is a list, [] if none is finished.
        guiding = guide->IsGuiding ? Quoted(GuideName(guide->CurrentGuide)) : none;
        std::vector<std::string> names;
        for (const auto& name : guide->finished) names.push_back(Quoted(name));
        finished = fmt::format("[{}]", fmt::join(names, ","));
    }
    std::string tablePlaces = none, shelfPlaces = none;
    std::string table = none, shelves = none, buffs = none, storeLevel = none, bestSnack = none;
    std::string storeUpgrading = none;
    if (room) {
        auto shopComponent = room->GetComponent<shop::ShopComponent>();
        std::vector<std::string> places;
        // An empty place stays in the list as null, so an entry's index is its slot's index. A
        // level 3 idle snack beside an empty place gives [{"level":3,"state":"Idle"},null] and a
        // "tablePlaces" of 2.
        for (const auto& slot : shopComponent->tableSlots) {
            auto element = slot->element.Value();
            places.push_back(element ? fmt::format("{{\"level\":{},\"state\":\"{}\"}}",
                                                   element->Level(), StateName(element->state()))
                                     : std::string(none));
        }
        table = fmt::format("[{}]", fmt::join(places, ","));
        // The open places of the ordinary shelves in the order of their positions, each with the
        // level it shows.
        std::vector<std::string> shelved;
        for (int pos = 0; pos < shop::Shelf::kSuperShelfPos; ++pos) {
            auto shelf = shopComponent->GetShelfByPos(pos);
            if (!shelf) continue;
            for (const auto& slot : shelf->shelfSlots) {
                // Locked places and missing shelves leave no entry, so an index in this list does
                // not tell the shelf or the slot.
                if (slot->isLock) continue;
                auto element = slot->element.Value();
                shelved.push_back(element ? std::to_string(element->Level()) : std::string(none));
            }
        }
        shelves = fmt::format("[{}]", fmt::join(shelved, ","));
        tablePlaces = std::to_string(places.size());
        shelfPlaces = std::to_string(shelved.size());
        bestSnack = std::to_string(shopComponent->SnackLevelRecord.Value());
        std::vector<int> ids;
        for (const auto& [id, buff] : room->GetComponent<shop::BuffComponent>()->buffs) {
            ids.push_back(id);
        }
        buffs = fmt::format("[{}]", fmt::join(ids, ","));
        auto store = room->GetComponent<shop::StoreComponent>();
        storeLevel = std::to_string(store->StoreLevel);
        storeUpgrading = store->IsUpgrading() ? "true" : "false";
    }
    // Values are matched to keys by position alone: a new key needs its argument at the same place
    // in the list. Money goes out as a quoted string, since a BigInt may exceed what a JSON reader
    // keeps exactly in a number.
    return fmt::format(
        "\"guide\":{},\"finishedGuides\":{},\"day\":{},\"money\":{},\"totalMoney\":{},"
        "\"diamonds\":{},\"level\":{},\"storeLevel\":{},\"bestSnack\":{},\"table\":{},"
        "\"tablePlaces\":{},\"shelves\":{},\"shelfPlaces\":{},\"buffs\":{},\"linkWins\":{},"
        "\"linkPaid\":{},\"linkOffers\":{},\"sales\":{},\"storeUpgrading\":{}",
        guiding, finished, game ? std::to_string(game->Day.Value()) : none,
        state ? Quoted(state->CurrentMoney.Value().ToString()) : none,
        state ? Quoted(state->TotleMoney.Value().ToString()) : none,
        state ? std::to_string(state->Diamond.Value()) : none,
        state ? std::to_string(state->Level.Value()) : none, storeLevel, bestSnack, table,
        tablePlaces, shelves, shelfPlaces, buffs, Seen().linkWins, Seen().linkPaid,
        Seen().linkOffers, Seen().sales, storeUpgrading);
}

// The state model and an open shop are required; a missing game model only leaves dayEnding false.
std::optional<Progress> ShopProgress() {
    auto state = framework::ModuleManager::Loaded<shop::StateModel>();
    auto room = shop::CurrentShop();
    auto shopComponent = room ? room->GetComponent<shop::ShopComponent>() : nullptr;
    if (!state || !shopComponent) return std::nullopt;
    auto game = framework::ModuleManager::Loaded<shop::GameModel>();
    return Progress{state->TotleMoney.Value(), shopComponent->SnackLevelRecord.Value(),
                    game && game->dayState == shop::GameModel::DayState::Ending};
}

// GameModel::NextDay decides whether the day may turn, and its answer is passed on.
bool BeginNextDay() {
    auto game = framework::ModuleManager::Loaded<shop::GameModel>();
    return game && game->NextDay();
}

void WatchShop() {
    Observed& seen = Seen();
    if (seen.watching) return;
    seen.watching = true;
    auto& events = framework::EventManager::Instance().GetDispatcher<vocabulary::GameEvent>();
    events.AddListener(framework::EventManager::KeyOf(vocabulary::GameEvent::OnLinkGameWin),
                       [](const engine::Args&) {
                           ++Seen().linkWins;
                           return std::any();
                       });
    events.AddListener(framework::EventManager::KeyOf(vocabulary::GameEvent::OnLinkGameOpen),
                       [](const engine::Args&) {
                           ++Seen().linkOffers;
                           return std::any();
                       });
    // The checkout reports its takings with the doubled flag; a link game's payout comes alone.
    auto& money = framework::EventManager::Instance().GetDispatcher<vocabulary::GameStateEvent>();
    money.AddListener(framework::EventManager::KeyOf(vocabulary::GameStateEvent::OnEarnMoney),
                      [](const engine::Args& args) {
                          // The number of arguments tells the two sources apart: a lone 250 adds
                          // 250 to linkPaid, while 250 with a flag adds one to sales and leaves
                          // its amount out.
                          if (args.size() == 1)
                              Seen().linkPaid += engine::ArgAt<double>(args, 0);
                          else
                              ++Seen().sales;
                          return std::any();
                      });
}

bool GiveSnack(int level, std::string& error) {
    auto room = shop::CurrentShop();
    auto shopComponent = room ? room->GetComponent<shop::ShopComponent>() : nullptr;
    if (!shopComponent) {
        error = "no shop is open";
        return false;
    }
    auto slot = shopComponent->FindEmptyTableSlot();
    if (!slot) {
        error = "the table is full";
        return false;
    }
    auto snack =
        shop::Element::Make(level, shop::Element::State::Idle, shop::Element::SourceType::Reward);
    shopComponent->AddElementOnTable(snack, slot);
    // The slot is read back to learn whether the snack was accepted; if it does not hold this very
    // element, the level is taken to be unknown.
    if (slot->element.Value() != snack) {
        error = fmt::format("there is no snack of level {}", level);
        return false;
    }
    return true;
}

// Works in an order that matters: places are opened first, then the table is filled, then the
// shelves are stocked from the table, and the customers are called last. A failure on the way
// leaves the earlier changes in place.
bool CrowdShop(std::string& error) {
    auto room = shop::CurrentShop();
    auto shopComponent = room ? room->GetComponent<shop::ShopComponent>() : nullptr;
    if (!shopComponent) {
        error = "no shop is open";
        return false;
    }
    // Makes the full number of calls however many places are open already, so AddTableSlot has to
    // put up with calls past the maximum.
    for (int i = 0; i < shop::ShopComponent::kMaxTableSlots; ++i) shopComponent->AddTableSlot();
    // Shelves open one place at a time; stop once a call opens nothing more.
    for (int opened = -1; opened != CountOpenShelfPlaces(*shopComponent);) {
        opened = CountOpenShelfPlaces(*shopComponent);
        shopComponent->AddShelfSlot();
    }
    int level = 8;
    while (auto slot = shopComponent->FindEmptyTableSlot()) {
        auto snack = shop::Element::Make(level, shop::Element::State::Idle,
                                         shop::Element::SourceType::Reward);
        shopComponent->AddElementOnTable(snack, slot);
        // The loop runs until no place is empty, so a refused snack has to end it here; otherwise
        // it could go round without end.
        if (slot->element.Value() != snack) {
            error = fmt::format("there is no snack of level {}", level);
            return false;
        }
        // Levels run from 8 up to 24 and then start again at 1 (24 % 24 + 1), so neighbouring
        // places get different snacks.
        level = level % 24 + 1;
    }
    // Needs the full table from the loop above, as each call takes the element out of its slot's
    // value.
    for (const auto& slot : shopComponent->tableSlots) {
        shopComponent->PutElementOnShelf(slot->element.Value());
    }
    auto buffs = room->GetComponent<shop::BuffComponent>();
    for (int id = 1; id <= 6; ++id) buffs->AddBuff(id);
    auto& events = framework::EventManager::Instance();
    for (int i = 0; i < 10; ++i) events.Dispatch(vocabulary::GameEvent::OnAddCustomer);
    return true;
}

// The checks come before any change, and an unknown kind reaches no model call, so false means
// that nothing was given.
bool GiveResource(const std::string& kind, double amount, std::string& error) {
    auto state = framework::ModuleManager::Loaded<shop::StateModel>();
    auto room = shop::CurrentShop();
    auto shopComponent = room ? room->GetComponent<shop::ShopComponent>() : nullptr;
    if (!state || !shopComponent) {
        error = "no shop is open";
        return false;
    }
    if (amount < 0) {
        error = "the amount must not be negative";
        return false;
    }
    if (kind == "money") {
        state->AddMoney(amount);
    } else if (kind == "diamonds") {
        // The cast drops the fraction: 2.9 gives 2 diamonds.
        state->AddDiamond(static_cast<int64_t>(amount));
    } else if (kind == "exp") {
        // A level-up keeps what is left over; adding nothing more spends it on the next levels.
        shopComponent->AddExp(amount);
        // Repeats until a pass leaves the level as it was. If the first AddExp ends at level 3
        // with enough left for one more, the first pass reaches 4, the second stays at 4 and the
        // loop stops.
        for (int level = 0; level != state->Level;) {
            level = state->Level;
            shopComponent->AddExp(0);
        }
    } else {
        error = fmt::format("'{}' cannot be given: money, diamonds or exp", kind);
        return false;
    }
    return true;
}

}  // namespace playtest
