#pragma once

namespace play {

class Player;

// Taps to go and steers the jelly with one finger through the gaps of the knives ahead, as a player does, until the
// level is won. A run that is lost is tried again, from the loss window's retry.
void WinJellySlice(Player& player);
// Prints a line of JSON: the number of nodes the road built so far holds, {"road": N}.
void CountJellyRoad();

}  // namespace play
