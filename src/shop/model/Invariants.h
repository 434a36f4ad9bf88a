// What must hold of a shop for its rules and views to work: every place in range, every snack's
// level in the snack table, each snack in exactly one table place and, exactly while it sells, in
// one shelf place, and money and diamonds not negative. A loaded save is held to it before anything
// reads it; the soak test holds every step to it.
#pragma once

#include <string>
#include <vector>

namespace framework {
class Entity;
}

namespace shop {

class GameModel;
class ShopComponent;
class StateModel;

namespace Invariants {

// Everything that does not hold, one text each; empty when the shop is sound.
std::vector<std::string> Problems(const GameModel& game, const StateModel* state);
std::vector<std::string> ShopProblems(const ShopComponent& shop);
// Throws framework::SaveError naming the first problem of a restored game.
void CheckSaved(const GameModel& game);

}  // namespace Invariants
}  // namespace shop
