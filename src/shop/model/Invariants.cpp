/*
 * Checks the shop's data against its rules and returns the broken ones as readable texts, without
 * repairing anything. Problems covers the player's values and the rooms, and passes a
 * ShopComponent on to ShopProblems, which counts snacks on the table, then on the shelves, and
 * compares the two. CheckSaved runs this on a loaded game and throws a SaveError if anything was
 * found. Levels and buffs are checked against the config tables, so those have to be available
 * first.
 */
#include "shop/model/Invariants.h"

#include "shop/Tables.h"
#include "shop/components/BuffComponent.h"
#include "shop/components/RewardComponent.h"
#include "shop/components/ShopComponent.h"
#include "shop/model/GameModel.h"
#include "shop/model/StateModel.h"

#include "framework/model/ModuleManager.h"
#include "framework/save/Archive.h"

#include <fmt/format.h>

#include <map>

namespace shop::Invariants {
namespace {

using State = Element::State;

// The range is tested first, so 0 and negative levels are refused without a table lookup.
bool SnackLevel(int level) { return level >= 1 && Tables::Row<GameConfig::ElemtValueCfg>(level); }

}  // namespace

std::vector<std::string> ShopProblems(const ShopComponent& shop) {
    std::vector<std::string> problems;
    // Only adds a text and lets the checks go on, so code that cannot use a missing object has to
    // skip it with continue.
    auto fail = [&](std::string text) { problems.push_back(std::move(text)); };

    if (shop.tableSlots.Count() > ShopComponent::kMaxTableSlots) fail("more than 15 table places");
    // Keyed by object address, not by level: two snacks of level 4 are two entries with count 1,
    // while one snack in two places has count 2.
    std::map<const Element*, int> onTable;
    for (size_t i = 0; i < shop.tableSlots.Count(); ++i) {
        const auto& slot = shop.tableSlots[i];
        if (!slot) {
            fail(fmt::format("table place {} is missing", i));
            continue;
        }
        // A place's stored position has to equal its index, so the place at index 3 must say 3.
        if (slot->pos != static_cast<int>(i)) {
            fail(fmt::format("table place {} says it is at {}", i, slot->pos));
        }
        if (auto element = slot->element.Value()) {
            ++onTable[element.get()];
            if (!SnackLevel(element->Level())) {
                fail(fmt::format("a snack of level {} has no row", element->Level()));
            }
        }
    }
    for (const auto& [element, count] : onTable) {
        if (count > 1)
            fail(fmt::format("a snack of level {} is in {} table places", element->Level(), count));
    }

    std::map<const Element*, int> onShelf;
    bool seen[Shelf::kSuperShelfPos + 1] = {};
    for (const auto& shelf : shop.shelfes) {
        if (!shelf) {
            fail("a shelf is missing");
            continue;
        }
        // Must come before seen is used: the array has six entries, for positions 0 to 5, and a
        // position outside them would index past it.
        if (shelf->pos < 0 || shelf->pos > Shelf::kSuperShelfPos) {
            fail(fmt::format("a shelf stands at {}", shelf->pos));
            continue;
        }
        if (seen[shelf->pos]) fail(fmt::format("two shelves stand at {}", shelf->pos));
        seen[shelf->pos] = true;
        if (shelf->shelfSlots.Count() != 2) {
            fail(fmt::format("the shelf at {} has {} places", shelf->pos,
                             shelf->shelfSlots.Count()));
        }
        for (const auto& place : shelf->shelfSlots) {
            if (!place) {
                fail(fmt::format("a place of the shelf at {} is missing", shelf->pos));
                continue;
            }
            auto element = place->element.Value();
            if (!element) continue;
            ++onShelf[element.get()];
            if (place->isLock) fail(fmt::format("a locked place at {} shows a snack", shelf->pos));
            // Relies on the table pass above being complete; run earlier, it would report shelved
            // snacks that are in order.
            if (!onTable.count(element.get())) fail("a shelved snack is not on the table");
            if (element->state() != State::Selling) fail("a shelved snack is not selling");
            // Without a row quality() falls back to enum value 0, which says nothing about the
            // snack, so the comparison is made only for levels that have one.
            if (SnackLevel(element->Level()) && element->quality() != shelf->quality()) {
                fail(fmt::format("the shelf at {} shows a snack of the other quality", shelf->pos));
            }
        }
    }
    for (const auto& [element, count] : onShelf) {
        if (count > 1) fail(fmt::format("a snack is on {} shelf places", count));
    }
    for (const auto& [element, count] : onTable) {
        const bool selling = element->state() == State::Selling;
        // Tests both directions: a Selling snack with no shelf place fails, and so does an Idle or
        // Boxing one that has a place. count on a map tells only whether the key exists, so a
        // snack on two places gives 1 here and is reported by the loop above.
        if (selling != (onShelf.count(element) == 1)) {
            fail(fmt::format("a snack of level {} sells without a shelf place, or the reverse",
                             element->Level()));
        }
    }
    // Queued snacks are only tested for null; their level and state are not looked at.
    for (const auto& element : shop.queue) {
        if (!element) fail("a queued snack is missing");
    }
    if (!SnackLevel(shop.SnackLevelRecord)) {
        fail(fmt::format("the best snack level {} has no row", shop.SnackLevelRecord.Value()));
    }
    return problems;
}

std::vector<std::string> Problems(const GameModel& game, const StateModel* state) {
    std::vector<std::string> problems;
    auto fail = [&](std::string text) { problems.push_back(std::move(text)); };
    // A null state skips the checks of money, diamonds and player level; the rooms are still
    // examined.
    if (state) {
        if (state->CurrentMoney.Value().Sign() < 0) fail("the money is negative");
        if (state->TotleMoney.Value().Sign() < 0) fail("the lifetime money is negative");
        if (state->Diamond < 0) fail("the diamonds are negative");
        if (!Tables::Row<GameConfig::LevelValueCfg>(state->Level)) {
            fail(fmt::format("the player level {} has no row", state->Level.Value()));
        }
    }
    // A missing world is no problem, since GameModel::Init creates one right after the check.
    if (!game.world) return problems;
    for (const auto& room : game.world->shops) {
        if (!room) {
            fail("a shop room is missing");
            continue;
        }
        auto components = room->coms;
        // On loading, this runs before World::Init, so coms may still be empty and the components
        // are then requested from the room. The cast is needed because the room is const here.
        if (components.empty()) components = const_cast<ShopRoom&>(*room).GetComponents();
        // Components of other types match no branch and are left unchecked.
        for (const auto& component : components) {
            if (!component) {
                fail("a shop component is missing");
            } else if (auto shop = std::dynamic_pointer_cast<ShopComponent>(component)) {
                for (auto& text : ShopProblems(*shop)) fail(std::move(text));
            } else if (auto buffs = std::dynamic_pointer_cast<BuffComponent>(component)) {
                for (const auto& [id, buff] : buffs->buffs) {
                    // The row is looked up by the buff's own id, not by its key in the map.
                    if (!buff || !Tables::Row<GameConfig::BuffVauleCfg>(buff->id)) {
                        fail("a running buff has no row");
                    }
                }
            } else if (auto rewards = std::dynamic_pointer_cast<RewardComponent>(component)) {
                for (const auto& reward : rewards->rewards) {
                    if (!reward) fail("a queued reward is missing");
                }
            }
        }
    }
    return problems;
}

void CheckSaved(const GameModel& game) {
    // Stays null when no StateModel is registered, which Problems accepts.
    const StateModel* state = nullptr;
    for (const auto& module : framework::ModuleManager::Instance().Modules()) {
        if (auto found = dynamic_cast<const StateModel*>(module.get())) state = found;
    }
    auto problems = Problems(game, state);
    if (!problems.empty()) {
        // Only the first text reaches the error, so the order of the checks decides which one is
        // shown: negative money together with a missing shelf reads "the saved shop is not sound:
        // the money is negative".
        throw framework::SaveError("the saved shop is not sound: " + problems.front());
    }
}

}  // namespace shop::Invariants
