#pragma once

// Slime hit's marked parts are drawn by chance, so no list of taps can win a level. This one watches the ring, as a
// player does, and throws when a free part will be over the hand as the ball arrives.
namespace play {

class Player;

// Until the level is won; it fails if the level is lost first.
void WinSlimeHit(Player& player);

}  // namespace play
