#pragma once

#include "economy/locked_items/locked_items_assistant.hpp"
#include "hub/hub_scene.hpp"

namespace hub {

class SlimeMaker;

// The trays of textures, colours and items along the bottom of the maker's table, and the reliefs that the play
// screen's settings offer for a photo slime. All are listed in assets/maker/maker.json.
void AddPages(const Hub& hub, Handle<Node> table, Handle<SlimeMaker> maker);

// The pages whose locked cells the slot machine gives away.
std::vector<economy::LIA_SettingsMakeData> MakerPrizeLists();

}  // namespace hub
