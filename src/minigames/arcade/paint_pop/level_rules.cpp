/*
 * Works out a level's layout from its number, by fixed steps and weighted draws: how many
 * stations, how many segments a wall has and how wide, which parts they cover, and which band its
 * rotation preset comes from.
 */
#include "minigames/arcade/paint_pop/level_rules.hpp"

#include <algorithm>

#include "minigames/common/weighted_draw.hpp"

namespace paint_pop {
namespace {

constexpr int kLastEasyLevel = 7, kLastMediumLevel = 40;
constexpr int kMostWallParts = 120;

// Counts from 1.
int GetRandomIndex(std::initializer_list<float> chance) { return minigames::DrawWeighted(chance) + 1; }

Vec2 ReadBand(const Data& field) {
  const Vec2 band = field.AsVec2();
  // A draw from the band is truncated: 2 to 3.5 gives 2 or 3, but 2 to 3 would give hardly
  // anything but 2, and is refused.
  field.Require(band.x >= 0 && band.y > std::floor(band.x) + 1,
                "two walls never share a preset, so a band needs two numbers or more");
  return band;
}

}  // namespace

int GetCountDisksInLevel(int level) {
  if (level < 3) return 1;
  if (level < 13) return 2;
  if (level <= 20) return Random::Range(2, 4);
  if (level <= 30) return 3;
  return Random::Range(3, 5);
}

int GetCountPartsWall(int level) {
  const float i = level;
  // At level 41 the weights for 1 to 4 segments are 75, 50, 40 and 7.7; the last rises above zero
  // from level 31 on.
  return GetRandomIndex({75, std::min(3 * (i - 1), 50.f), std::min(i - 1, 50.f), std::min(0.7f * (i - 30), 50.f)});
}

int GetMaxWidthWall(int level) {
  const float i = level;
  return GetRandomIndex({25, 35, std::min(3 * (i - 1), 50.f), std::min(i - 20, 50.f), std::min(i - 50, 10.f)});
}

std::vector<bool> DrawSegments(int wallParts, int countParts, int maxWidth) {
  std::vector<bool> isUsed(wallParts);
  for (int placed = 0; placed < countParts;) {
    const int width = maxWidth > 1 ? Random::Range(1, maxWidth) : 1;
    const auto first = isUsed.begin() + Random::Range(0, wallParts - width);
    // A try that overlaps is dropped, and width and place are both drawn again. In a wall of 14,
    // three segments of 4 fill 12 of the 13 parts in reach, and a width of 1 still fits. Segments
    // may touch, and then look like one.
    if (std::count(first, first + width, true) > 0) continue;
    std::fill_n(first, width, true);
    ++placed;
  }
  return isUsed;
}

WallTable WallTable::Read(const Data& table) {
  return {table["wallParts"].IntIn(kFewestWallParts, kMostWallParts), minigames::ReadRotationPresets(table["presets"]),
          ReadBand(table["easyRot"]), ReadBand(table["mediumRot"]), ReadBand(table["hardRot"])};
}

int WallTable::GetRotationPresetIndex(int level) const {
  const Vec2 band = level <= kLastEasyLevel ? easyRot : level <= kLastMediumLevel ? mediumRot : hardRot;
  return TruncateToInt(Random::Range(band.x, band.y));
}

}  // namespace paint_pop
