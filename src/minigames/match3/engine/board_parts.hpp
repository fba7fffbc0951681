// The parts of a board that only its own files see.
#pragma once

#include "minigames/match3/engine/board.hpp"

namespace match3 {

struct Board::Swap {
  int a = -1, b = -1;  // slot indices, the touched one first
  int chipA = 0, chipB = 0;
  Vec2 posA{0}, posB{0};
  float progress = 0;
  bool backwards = false;
  const BombMix* mix = nullptr;
  std::vector<Solution> solutions;
  bool fromPlayer = true;
};

struct Board::BonusRun {
  int phase = 0;
  float clock = 0;
  std::vector<int> slots;  // what is still to be done, in order
  int pending = 0;         // flights still on their way
  bool running = false;
};

// A grey bomb's ring goes this long after its blast.
inline constexpr float kGrayBombDelay = 0.1f;

inline int64_t WallKey(Int2 cell, Side side) {
  return (static_cast<int64_t>(cell.x + 1000) << 24) ^ (static_cast<int64_t>(cell.y + 1000) << 4) ^
         static_cast<int>(side);
}

}  // namespace match3
