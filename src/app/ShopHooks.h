// Joins start-up to the shop: the player state hears pause and quit, a new game greets the player
// on the lantern bar, and nothing is saved before the first guide sequence is finished.
#pragma once

namespace app {

// Fills the run's GameHooks with the shop's answers and gives the views the current shop room.
void JoinShopHooks();

}  // namespace app
