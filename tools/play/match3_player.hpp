#pragma once

// The match-three board is filled by chance, so no list of drags can play it. These look at the board, as a player
// does, and drag chips, tap them or draw chains through them with one finger.
namespace play {

class Player;

// Plays best moves until the level ends, taking five more moves for a video when they are offered, and fails if it
// lost; "lose" plays the moves that help the goals least, declines more moves, and fails if it won.
void PlayMatch3(Player& player, bool isToWin);
// One best move, dragged onto its neighbour.
void PlayMatch3Move(Player& player);
// On a tapped level, the largest take tapped; on a chain level, the longest chain drawn through its cells.
void PlayMatch3Take(Player& player, bool isChain);
// Until the board has slid into its place and waits for a move.
void WaitForMatch3Board(Player& player);

}  // namespace play
