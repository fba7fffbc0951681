#pragma once

// The runners' roads are drawn by chance, so no list of drags can play them. This looks at the road ahead, as a player
// does, taps to go and steers with one finger.
namespace play {

class Player;
class FrameMeter;

// Until the attempt ends in the colour road or the slime road; it fails if that is the other way. With a `score`,
// until the level's score has reached it: pieces left behind on the colour road, rings passed on the slime road. With
// a `meter`, it times every frame of the run until it has timed `seconds`.
void PlayRoad(Player& player, bool isToWin, int score = -1, FrameMeter* meter = nullptr, double seconds = 0);
// Plays to win as a player does, for `seconds` or until the run is won, and prints what `measure` prints of it.
void MeasureRoad(Player& player, double seconds);

}  // namespace play
