#pragma once

#include "hub/hub_scene.hpp"
#include "look/lists.hpp"

namespace hub {

// The room that a mode's page has, between the row of entries and the mode tabs.
inline constexpr float kPageTop = 404;
inline constexpr Vec2 kPageSize{720, kPageTop - look::kTabBarTop};
inline constexpr float kPageCenterY = (kPageTop + look::kTabBarTop) / 2;

// The select screen's frame: its background, the row of entries, the mode tabs and an empty page for each.
void AddSelectScreen(Hub& hub);

}  // namespace hub
