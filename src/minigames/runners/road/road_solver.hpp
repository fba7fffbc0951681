#pragma once

#include <bitset>
#include <span>
#include <string>
#include <vector>

#include "minigames/runners/road/config_generator.hpp"
#include "minigames/runners/road/rings_conditions.hpp"

namespace runners {

// The colours a ball may have, a bit a colour.
using ColorSet = std::bitset<kColorCount>;
inline ColorSet AnyColor() { return ColorSet().set(); }
inline ColorSet OnlyColor(SR_RoadGenerator_Colors color) { return ColorSet().set(static_cast<size_t>(color)); }

// Where the rings of a piece stand across it, and how near the ball has to come to take one.
struct LaneGeometry {
  std::vector<float> offsets3, offsets4;  // along the piece's right axis
  float distanceTake = 0;                 // a ring nearer than this in x is taken
  float reachMin = 0, reachMax = 0;       // of the ball across the piece

  const std::vector<float>& Offsets(SR_RoadGenerator_RingsCondition condition) const;
  // Whether every place the ball can reach takes a ring of the condition, so no one passes the row ring-free.
  bool IsClosed(const RingsConditionTable& table, SR_RoadGenerator_RingsCondition condition) const;
};

// Proves colour-road rows passable: a ball of some colour of `colors` crosses the road's ringed pieces (5 up to the
// last but one) without a ring of another colour, where the player picks its lanes.
class RoadSolver {
 public:
  RoadSolver(const RingsConditionTable& table, LaneGeometry lanes) : table_(table), lanes_(std::move(lanes)) {}

  // The colours the ball may have after the road; none if a row cannot be passed.
  ColorSet PassRoad(ColorSet colors, std::span<const SlimeConfig::PlatformPtr> platforms) const;
  ColorSet PassRow(ColorSet colors, const SlimeConfig::Platform& platform) const;

  // A fault of the row that would let a ball through it ring-free, or take a sliding coloured ring; empty if none.
  std::string RowFault(const SlimeConfig::Platform& platform) const;

  // Every road that the generator can make of preset 0 and one other, under every colour its random platforms can
  // draw (those that two places share included), is passed by a ball that enters it in any colour. The first
  // fault, or empty.
  std::string ProvePresets(const ConfigGenerator& generator) const;

 private:
  const RingsConditionTable& table_;
  LaneGeometry lanes_;
};

// The pieces of a road that carry rings: from the sixth up to the last but one.
inline bool CarriesRings(int index, int count) { return index > 4 && index + 1 < count; }

}  // namespace runners
