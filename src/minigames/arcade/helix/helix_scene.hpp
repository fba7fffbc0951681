#pragma once

#include "engine/scene/node.hpp"
#include "shell/loading/button_load_game.hpp"

namespace helix {

using namespace engine;

inline constexpr const char* kSceneName = "Helix";
inline constexpr const char* kShopTable = "shops/helix";

// The hub's card. It loads the scene over the hub as any game's does.
using BtnHelixGame = shell::ButtonLoadGame;

void BuildHelixScene(Handle<Node> root);
// The same, with the developers' buttons for skipping levels, trying themes and the like.
void BuildHelixLabScene(Handle<Node> root);

}  // namespace helix
