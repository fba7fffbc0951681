#pragma once

#include "minigames/runners/road/rewards.hpp"

namespace color_road {

// `S4_EndFly` is never entered; the names and values are those of the saved scenes.
enum class SR_Controller_State { S0_None, S1_Jumping, S4_JumpToNext, S4_EndFly, S5_JumpInTarget, S6_End };

// The last piece of every road jumps to the next, and the level's very last one into the target.
enum class SR_Part_Type { Basic, StartJump, JumpToNext, JumpToTarget };

using runners::SR_Streak;
using runners::SR_Target_Reward;

}  // namespace color_road
