#pragma once

// The helix tower is drawn by chance, so no list of drags can play it. These look at the tower, as a player does, and
// steer with one finger.
namespace play {

class Player;

// Until the attempt ends; it fails if that is the other way.
void PlayHelix(Player& player, bool isToWin);
// Until so many rings of this attempt are behind the ball.
void PassHelixRings(Player& player, int rings);

}  // namespace play
