#pragma once

namespace economy {

// What a game pays the player. Both count for the achievements, and do nothing when the game runs without the hub.
void PayCoins(int amount, bool useSound = true);
void PayCrystals(int amount);

}  // namespace economy
