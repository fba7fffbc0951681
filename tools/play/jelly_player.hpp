#pragma once

namespace play {

class Player;
struct Verdict;

// Taps to go and steers the jelly with one finger through the gaps of the knives ahead, as a player does, until the
// level is won, or with `isToGate` until the finish gate has stamped the jelly. A run that is lost is tried again, from
// the loss window's retry.
void WinJellySlice(Player& player, bool isToGate = false);
// Whether the jelly and its bubbles wear the colours of skin `skin`, as its materials hold them.
Verdict JellyWears(int skin);
// Prints a line of JSON: the number of nodes the road built so far holds, {"road": N}.
void CountJellyRoad();

}  // namespace play
