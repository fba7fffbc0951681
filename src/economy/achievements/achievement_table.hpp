#pragma once

#include <vector>

#include "economy/achievements/achieve_manager.hpp"

namespace economy {

// assets/economy/achievements.json. Positions in the daily pool are saved data: a new task goes at its end.
struct AchievementTable {
  std::vector<AchieveInfo> permanent;
  std::vector<AchieveInfo> daily;

  static AchievementTable Load();
};

}  // namespace economy
