// The slime, crystal and ice lists, as assets/select/shelves.json describes them.
#pragma once

#include <vector>

#include "economy/locked_items/locked_items_assistant.hpp"
#include "hub/hub_scene.hpp"
#include "look/cells.hpp"

namespace hub {

// Fills the three pages with their inner tabs and lists, and gives YoxSelect the names of its materials.
// Answers the template of the cells, to whose button more may be bound.
look::CellView AddShelves(const Hub& hub);

// The thumbnails of the list that the hub opens on. They are slow to make, and can be made before the hub is.
std::vector<SpritePtr> FirstShelfPictures();

// The lists whose locked slimes the slot machine gives away: those that have a category of badges.
std::vector<economy::LIA_SettingsSlimeData> SlimePrizeLists();

}  // namespace hub
