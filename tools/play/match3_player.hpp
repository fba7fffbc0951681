#pragma once

// The match-three board is filled by chance, so no list of drags can play it. These look at the board, as a player
// does, and drag chips with one finger.
namespace play {

class Player;

// Plays best moves until the level ends, and fails if it lost; "lose" plays the moves that help the goals least,
// declines more moves, and fails if it won.
void PlayMatch3(Player& player, bool isToWin);
// One best move, dragged onto its neighbour.
void PlayMatch3Move(Player& player);

}  // namespace play
