#pragma once

#include <vector>

#include "minigames/runners/road/slime_config.hpp"

namespace engine {
class Data;
}

namespace runners {

// What one rings condition places: a flag a lane, and whether the piece's first ring slides.
struct SR_RoadGenerator_RingsCondition_Settings {
  std::vector<bool> bools;
  bool isMove = false;
};

// One entry a condition, by its value.
using RingsConditionTable = std::vector<SR_RoadGenerator_RingsCondition_Settings>;

// From a list of `{"name": "RC_101", "lanes": "101", "move": false}` in the order of the enumeration.
RingsConditionTable ReadRingsConditions(const engine::Data& list);
// The table of "runners/rings_conditions".
const RingsConditionTable& RingsConditions();

// The rings that the condition places.
int GetCountRings(const RingsConditionTable& table, SR_RoadGenerator_RingsCondition condition);
// 3 up to RC_0000, 4 beyond it: the lane offsets that a condition uses.
int GetMaxCountRings(SR_RoadGenerator_RingsCondition condition);
bool IsFourLanes(SR_RoadGenerator_RingsCondition condition);

}  // namespace runners
