// The shop's part of the playtest's `state` line: every key that the model can answer, null while
// no game has started.
#pragma once

#include <string>

namespace playtest {

// The keys and values, comma-separated, without braces.
std::string ShopStateKeys();

// Starts counting what the run observes (the link games won); once the game has started up.
void WatchShop();

// Puts a snack of the level on the first free table place: a tester's shortcut to a shop that a
// player reaches only after a while. False with a reason when it cannot.
bool GiveSnack(int level, std::string& error);

// Gives the player `amount` of "money", "diamonds" or "exp" (experience, which raises the player's
// level as play would). False with a reason when it cannot.
bool GiveResource(const std::string& kind, double amount, std::string& error);

}  // namespace playtest
