// The scene "game1": the select screen and the play screen, over which the mini-games are loaded.
#pragma once

#include <functional>
#include <vector>

#include "hub/play/play_scene.hpp"
#include "hub/select/cards_scene.hpp"
#include "hub/slots/slots_scene.hpp"

namespace hub {

class YoxSelect;

// The scene's main handles, for the builders of its parts. The pages of the mode tabs are YoxSelect's fields.
struct Hub {
  Handle<Node> root;
  Handle<Node> services;  // always active: for controllers, and for the lists that build cells
  Handle<Node> screen;    // under the wallets and the mini-games; later children lie on top
  Handle<Node> dialogs;   // over both
  Handle<Node> walletBar;
  PlayScreen play;
  Handle<YoxGame> game;
  Handle<YoxSelect> select;
  Handle<Node> entries;  // the select screen's row of chests and windows; it places its children
  Handle<Node> games;    // parents for AddCard
  Handle<Node> fluids;
};

// What the layers above the hub put into it.
struct HubContent {
  std::vector<Card> games;
  std::vector<Card> fluids;
  // The games that take the player's slimes. Their order numbers the slots' locks, so a new one goes last.
  std::vector<SlimeGame> slimeGames;
  // Run last, for a toy that lives inside the hub.
  std::vector<std::function<void(const Hub&)>> additions;
};

void BuildHubScene(Handle<Node> root, const HubContent& content);

}  // namespace hub
