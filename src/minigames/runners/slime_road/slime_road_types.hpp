#pragma once

#include "minigames/runners/road/rewards.hpp"
#include "minigames/runners/road/ring_effects.hpp"

namespace slime_road {

enum class SlimeRoad_Controller_State { S0_None, S1_Jumping, S2_StartFly, S3_Fly, S4_EndFly, S5_JumpInTarget, S6_End };

// A road after a flight begins with `StartJump`, where the ball sinks onto it; an ordinary road ends in `JumpToFly`,
// the last in `JumpToTarget`; a flying road ends in `EndFly`, as does a flying piece whose ring is missed.
enum class SlimeRoad_Part_Type { Basic, Fly, StartJump, JumpToFly, JumpToTarget, EndFly };
enum class SlimeRoad_Ring_Type { Slime, Crystal };
enum class SlimeRoad_RoadGenerator_Type { BasicParts, FlyParts };

// The same records and effects as the colour road's.
using SlimeRoad_Streak = runners::SR_Streak;
using SlimeRoad_Target_Reward = runners::SR_Target_Reward;
using SlimeRoad_Reward = runners::SR_Reward;
using SlimeRoad_ParticleRingTake = runners::SR_ParticleRingTake;

}  // namespace slime_road
