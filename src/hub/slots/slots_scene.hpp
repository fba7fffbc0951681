// How a mini-game takes the player's slimes as its ball.
//
// 1. The "Balls" tab of its shop table lists the slots. A slot's lock is not the item's own:
//      {"slot": true, "index": 20}, {"slot": true, "index": 21, "slotLock": {"coins": 500}}
// 2. Its scene calls AddSlimeSlots, and gives AddSlotView to its shop:
//      hub::AddSlimeSlots(root, "Helix");
//      economy::AddShop<SFG_Helix>(screen, "shops/helix", {.addSlotView = hub::AddSlotView});
// 3. For the slots' item numbers it shows one ball, on which it has called MakeSlimeBall.
// 4. It is among HubContent::slimeGames.
#pragma once

#include <string>
#include <vector>

#include "economy/shop/slime_slot_view.hpp"
#include "look/cells.hpp"

namespace engine {
class MeshRenderer;
}

namespace hub {
using namespace engine;

class SlimeInGame;
struct Hub;

// `gameName` is the prefix of the game's shop.
void AddSlimeSlots(Handle<Node> root, std::string gameName);
Handle<economy::SlimeSlotView> AddSlotView(const look::CellView& cell);
// `ball` shows a sphere of that radius around its node, with texture coordinates. It may be part of a template. The
// game must leave its material alone.
Handle<SlimeInGame> MakeSlimeBall(Handle<MeshRenderer> ball, std::string gameName, float radius = 0.5f);

//   {"shops/helix", "Helix", "helix/title", "helix/card"}
struct SlimeGame {
  std::string shop;  // the path of its table
  std::string scene;
  std::string title;    // a phrase
  std::string picture;  // that of its card
};

// The hub's side: the service, the window that offers the games, and the slot panel.
void AddSlots(const Hub& hub, const std::vector<SlimeGame>& games);

}  // namespace hub
