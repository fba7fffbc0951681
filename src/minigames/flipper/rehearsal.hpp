// Plays a board without a window, as a player would: for the tests that replay the recorded solutions, and for the
// designers' command that finds them.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "minigames/flipper/level.hpp"

namespace engine {
class Engine;
}

namespace flipper {

struct RehearsalOptions {
  int leadFrames = 30;  // after the board has started, before the launch
  float seconds = 40;   // the longest that a try may take
  bool isRestRuleOn = true;
  bool stopOnLostBall = true;              // the first ball must win
  std::optional<Vec2> dropAt;              // instead of a launch, the ball is let go from here, still
  int approachAfter = -1;                  // reports the first frame from this one on with the ball over the flippers
  bool stopAtApproach = false;             // and ends the try there
  std::optional<BoardSpec> spec;           // a board to play in place of the stored one
  std::vector<Vec2>* path = nullptr;       // takes the ball's place at every frame from the launch on
  std::vector<double>* frameMs = nullptr;  // takes how long each frame from the launch on took, in milliseconds
};

struct RehearsalResult {
  bool isWon = false;
  bool isLost = false;
  bool reachedFlippers = false;  // the ball came into the wait zone, or fell into the pit
  bool isBlocked = false;        // the place to drop the ball from lies in something solid
  Vec2 ballAtEnd;
  int frames = 0;          // from the launch to the end
  int approachFrame = -1;  // see approachAfter
  int cellsLeft = 0;
  int cellsTotal = 0;
  int bridgeEntries = 0;    // times the ball went onto a bridge
  int bridgeFrame = -1;     // the first frame it was on one
  int bridgeCrossings = 0;  // times it came to the other end of a bridge from the one it went on by
  int crossingFrame = -1;   // the first frame it did
};

// Loads the board alone, in place of every scene, and plays `solution` on it.
RehearsalResult Rehearse(Engine& engine, const std::string& style, const std::string& level, const Solution& solution,
                         const RehearsalOptions& options = {});

// One of 27 copies of a solution as a player might play it: the drag a degree off, its strength 3% off, the holds
// 2 frames early or late, each of the three ways or not at all. Copy 13 is the solution itself.
Solution Nudged(const Solution& solution, int variant);

// Where the finger lifts for a launch at `angle` degrees anticlockwise from the right, with `strength` of a full drag.
Vec2 DragFor(float angle, float strength);

}  // namespace flipper
