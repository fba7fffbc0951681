/*
 * Turns the achievement data into AchieveInfo lists and checks each entry, because Achieve indexes
 * its thresholds and divides by them. A permanent entry must have five thresholds, a daily one
 * exactly one.
 */
#include "economy/achievements/achievement_table.hpp"

#include <algorithm>

#include "engine/assets/data.hpp"
#include "look/pictures.hpp"

namespace economy {

namespace {

AchieveInfo ReadInfo(const Data& row, int thresholds) {
  const std::optional<TypeAchive> kind = TypeAchiveNamed(row["kind"].String());
  row["kind"].Require(kind.has_value(), "no such kind of progress");
  // The currency names must stand in the order of TypeRewardAchieve, as the position found is cast
  // to it.
  const AchieveInfo info{*kind,
                         look::Icon(row["icon"].String()).sprite,
                         row["levels"].Floats(),
                         row["rewards"].Ints(),
                         static_cast<TypeRewardAchieve>(row["currency"].OneOf({"Money", "Cristal"})),
                         row["hidden"].Bool(false)};
  row.Require(std::ssize(info.levels) == thresholds && std::ssize(info.rewards) == thresholds,
              fmt::format("expected {} levels and as many rewards", thresholds));
  // Equal neighbours pass, so 5, 5, 10 is accepted. The length check comes first because levels[0]
  // needs an entry.
  row["levels"].Require(info.levels[0] > 0 && std::ranges::is_sorted(info.levels), "expected rising numbers above 0");
  return info;
}

}  // namespace

AchievementTable AchievementTable::Load() {
  const Data table = Data::Load("economy/achievements");
  return {table["permanent"].Map([](const Data& row) { return ReadInfo(row, AchieveManager::kThresholds); }),
          table["daily"].Map([](const Data& row) { return ReadInfo(row, 1); }), table["allGames"].Strings()};
}

}  // namespace economy
