/*
 * Turns level and block numbers into tower height, danger, part weights, pay and banner timing,
 * with no state kept between calls.
 */
#include "minigames/arcade/helix/helix_rules.hpp"

#include "engine/core/math.hpp"

namespace helix::rules {

int TowerHeight(int basicCountBlocks, int level) {
  // Counts the levels gained within one stretch of growth. Level 120 gives 25 + 12.5 + 2 = 39.5,
  // cut to 39, so 15 basic blocks become 54.
  const auto levelsPast = [&](int first, int most) { return static_cast<float>(Clamp(level - first, 0, most)); };
  return basicCountBlocks +
         TruncateToInt(0.5f * levelsPast(0, 50) + 0.25f * levelsPast(50, 50) + 0.1f * levelsPast(100, 100));
}

PositionInfo PositionOf(int block, int towerHeight) {
  if (block == 0) return PositionInfo::First;
  return block + 1 == towerHeight ? PositionInfo::Last : PositionInfo::Center;
}

float Danger(int level, int block) {
  return Clamp(0.1f * static_cast<float>(level) + 0.05f * static_cast<float>(block), 0, 20);
}

PartChances ChancesFor(PositionInfo position, float danger) {
  // The first and last rings get floor as their only weighted type, whatever the danger.
  return position == PositionInfo::Center ? PartChances{0.7f, 10, danger} : PartChances{0, 1, 0};
}

int RewardPerBlock(int level) { return level / 5 + 6; }

bool HasInterstitialAfter(int wonLevel) {
  // Won levels 3 and 6 qualify, then the even ones from 8 to 48, then each from 50 on.
  return wonLevel > 6 ? wonLevel >= 50 || wonLevel % 2 == 0 : wonLevel % 3 == 0;
}

}  // namespace helix::rules
