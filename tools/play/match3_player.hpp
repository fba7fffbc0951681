#pragma once

// The match-three board is filled by chance, so no list of drags can play it. These look at the board, as a player
// does, and drag chips, tap them or draw chains through them with one finger.
#include <functional>

namespace play {

class Player;

enum class Match3Goal { Win, Lose, OutOfMoves, OutOfMovesWorst };
// Win: plays best moves until the level ends, taking five more moves for a video when they are offered, and fails if
// it lost. Lose: plays the moves that help the goals least, declines more moves, and fails if it won. OutOfMoves:
// plays best moves until five more are offered, and fails if the level ended first. OutOfMovesWorst: the same with
// the moves that Lose plays, so that the offer comes on whatever board chance has dealt.
void PlayMatch3(Player& player, Match3Goal goal);
// One best move, dragged onto its neighbour.
void PlayMatch3Move(Player& player);
// Best moves, one at a time, until `holds` does, while a move plays out or once the board waits again, taking five
// more moves for a video when they are offered; fails after a hundred moves or when the level ends first. The sounds
// heard are counted afresh from the start of each move, so that afterwards they are those of the move that made it
// hold.
void PlayMatch3MovesUntil(Player& player, const std::function<bool()>& holds);
// On a tapped level, the largest take tapped; on a chain level, the longest chain drawn through its cells.
void PlayMatch3Take(Player& player, bool isChain);
// Until the board has slid into its place and waits for a move.
void WaitForMatch3Board(Player& player);

}  // namespace play
