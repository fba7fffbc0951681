#pragma once

#include "economy/achievements/achieve_manager.hpp"

namespace economy {

// The manager, with its window on `screen`.
Handle<AchieveManager> AddAchievements(Handle<Node> screen);

}  // namespace economy
