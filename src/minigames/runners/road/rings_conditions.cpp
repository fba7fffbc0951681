/*
 * Loads the table of which lanes each rings condition fills, and answers questions about it. Only
 * its place ties a row to its condition: row n serves the enumeration's value n, and the row's
 * name is not read. Changing the order of either means changing the other.
 */
#include "minigames/runners/road/rings_conditions.hpp"

#include <algorithm>
#include <string>

#include "engine/assets/data.hpp"

namespace runners {

using namespace engine;

namespace {

// RC_0000 places nothing, and counts with the three-lane patterns.
constexpr int kLastThreeLaneCondition = static_cast<int>(SR_RoadGenerator_RingsCondition::RC_0000);

}  // namespace

RingsConditionTable ReadRingsConditions(const Data& list) {
  list.Require(list.Size() == kRingsConditionCount, "expected one entry for each of the 31 conditions");
  RingsConditionTable table;
  for (const Data& row : list.Items()) {
    const std::string lanes = row["lanes"].String();
    row["lanes"].Require((lanes.size() == 3 || lanes.size() == 4) && lanes.find_first_not_of("01") == std::string::npos,
                         "expected a 0 or 1 for each of three or four lanes");
    SR_RoadGenerator_RingsCondition_Settings& settings = table.emplace_back();
    // "101" becomes true, false, true, for which GetCountRings gives 2.
    for (const char lane : lanes) settings.bools.push_back(lane == '1');
    settings.isMove = row["move"].Bool(false);
  }
  return table;
}

const RingsConditionTable& RingsConditions() {
  // Read on the first call and kept, so later calls return the same table.
  static const RingsConditionTable table = ReadRingsConditions(Data::Load("runners/rings_conditions"));
  return table;
}

int GetCountRings(const RingsConditionTable& table, SR_RoadGenerator_RingsCondition condition) {
  // A condition beyond the table makes at() throw rather than read past its end.
  const auto& bools = table.at(static_cast<size_t>(condition)).bools;
  return static_cast<int>(std::ranges::count(bools, true));
}

int GetMaxCountRings(SR_RoadGenerator_RingsCondition condition) { return IsFourLanes(condition) ? 4 : 3; }

bool IsFourLanes(SR_RoadGenerator_RingsCondition condition) {
  // Relies on every four-lane condition standing after RC_0000 in the enumeration.
  return static_cast<int>(condition) > kLastThreeLaneCondition;
}

}  // namespace runners
