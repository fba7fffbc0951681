#pragma once

namespace play {

// Prints a line of JSON about the flipper board in play: the ball it shows (0 for the first of the shop), the steam
// clock's seconds left, the fall of the board's gravity and whether the super ball is on,
// {"ball": N, "seconds": S, "gravity": G, "superBall": B}.
void PrintFlipperState();

}  // namespace play
