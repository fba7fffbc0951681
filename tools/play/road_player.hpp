#pragma once

// The runners' roads are drawn by chance, so no list of drags can play them. This looks at the road ahead, as a player
// does, taps to go and steers with one finger.
namespace play {

class Player;

// Until the attempt ends in the colour road or the slime road; it fails if that is the other way. With a `score`,
// until the level's score has reached it: pieces left behind on the colour road, rings passed on the slime road.
void PlayRoad(Player& player, bool isToWin, int score = -1);

}  // namespace play
