/*
 * Carries the achievement lists and the level counter keys from the data file to the manager's
 * fields.
 */
#pragma once

#include <string>
#include <vector>

#include "economy/achievements/achieve_manager.hpp"

namespace economy {

// assets/economy/achievements.json.
struct AchievementTable {
  std::vector<AchieveInfo> permanent;
  std::vector<AchieveInfo> daily;
  std::vector<std::string> gameLevelKeys;

  static AchievementTable Load();
};

}  // namespace economy
