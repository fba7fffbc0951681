#pragma once

#include <string>

#include "engine/core/color.hpp"

namespace color_road {

// `S4_EndFly` is never entered; the names and values are those of the saved scenes.
enum class SR_Controller_State { S0_None, S1_Jumping, S4_JumpToNext, S4_EndFly, S5_JumpInTarget, S6_End };

// The last piece of every road jumps to the next, and the level's very last one into the target.
enum class SR_Part_Type { Basic, StartJump, JumpToNext, JumpToTarget };

// A tier of rings taken in a row.
struct SR_Streak {
  int minValue = 0;
  std::string textStreak;  // a compliment, under "sr/compliment/"
  float multiplier = 1;
};

// A ring of the finish target, from the centre out.
struct SR_Target_Reward {
  int distanceToResult = 0;  // thousandths of a unit from the centre, exclusive
  std::string textScore;     // a compliment
  int money = 0;
  engine::Color color;
};

}  // namespace color_road
