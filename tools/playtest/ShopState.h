// The shop's part of the playtest's `state` line: every key that the model can answer, null while
// no game has started.
#pragma once

#include "engine/core/BigInt.h"

#include <optional>
#include <string>

namespace playtest {

// The keys and values, comma-separated, without braces.
std::string ShopStateKeys();

// What a player works towards: lifetime money and the best snack made. Empty before a shop opens.
struct Progress {
    engine::BigInt totalMoney;
    int bestSnack = 0;
    bool dayEnding = false;  // the day is over and the next has not begun
};
std::optional<Progress> ShopProgress();

// Begins the next day when the day has ended (as closing the daily paper does); false otherwise.
bool BeginNextDay();

// Starts counting what the run observes (the link games won); once the game has started up.
void WatchShop();

// Puts a snack of the level on the first free table place: a tester's shortcut to a shop that a
// player reaches only after a while. False with a reason when it cannot.
bool GiveSnack(int level, std::string& error);

// A shop late in the game, built through the model: every table place open and holding a snack,
// every shelf place open and showing one, every buff running and ten customers on their way in.
// False with a reason when no shop is open.
bool CrowdShop(std::string& error);

// Gives the player `amount` of "money", "diamonds" or "exp" (experience, which raises the player's
// level as play would). False with a reason when it cannot.
bool GiveResource(const std::string& kind, double amount, std::string& error);

}  // namespace playtest
