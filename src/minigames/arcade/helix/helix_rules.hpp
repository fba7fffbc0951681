#pragma once

#include "minigames/arcade/helix/ring_planner.hpp"

// How the game grows with its level. Blocks are numbered from 0 at the top.
namespace helix::rules {

// 15 blocks give 15 on level 1, 40 on level 50 and 62 from level 200 on.
int TowerHeight(int basicCountBlocks, int level);
PositionInfo PositionOf(int block, int towerHeight);
// The weight of deadly floor, and the chance out of 100 of the swinging pattern.
float Danger(int level, int block);
PartChances ChancesFor(PositionInfo position, float danger);

int RewardPerBlock(int level);
bool HasInterstitialAfter(int wonLevel);

}  // namespace helix::rules
