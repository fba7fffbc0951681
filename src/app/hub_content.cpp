/*
 * Collects what the hub offers and hands it to BuildHubScene in one piece. The games and toys
 * supply their scene names, shop tables, cards and functions, and the hub receives them as plain
 * content. The gift lab uses the same builder with empty lists and a single addition.
 */
#include "app/hub_content.hpp"

#include "hub/gifts/gifts_scene.hpp"
#include "hub/hub_scene.hpp"
#include "minigames/arcade/half_glass/half_glass_scene.hpp"
#include "minigames/arcade/helix/helix_scene.hpp"
#include "minigames/arcade/maze/maze_scene.hpp"
#include "minigames/arcade/paint_pop/paint_pop_scene.hpp"
#include "minigames/arcade/pull_pin/pull_pin_scene.hpp"
#include "minigames/arcade/slime_hit/slime_hit_scene.hpp"
#include "minigames/flipper/flipper_scene.hpp"
#include "minigames/match3/match3_game.hpp"
#include "minigames/match3/match3_scene.hpp"
#include "minigames/runners/color_road/color_road_scene.hpp"
#include "minigames/runners/jelly_slice/jelly_slice_scene.hpp"
#include "minigames/runners/slime_road/slime_road_scene.hpp"
#include "toys/ice_stretch_fluid/fluid/fluid_scene.hpp"
#include "toys/ice_stretch_fluid/ice/ice_scene.hpp"
#include "toys/ice_stretch_fluid/stretch/stretch_scene.hpp"
#include "toys/popit_slimeshop/popit/popit_scene.hpp"
#include "toys/popit_slimeshop/slime_shop/slime_shop_scene.hpp"

namespace app {

using namespace hub;

// Helix names a button type of its own through OpensWith, while the other cards written out here
// use Opens with just a scene name.
void BuildHub(Handle<Node> root) {
  HubContent content;

  // The games list, in the order in which it shows them.
  content.games.push_back({"game/helix", "helix/title", "helix/card", OpensWith<helix::BtnHelixGame>(helix::kSceneName),
                           economy::LIA_ItemType::Helix});
  // Helix, maze, colour road and slime road are listed a second time, with their shop tables. The
  // scene, title and card repeat those of the games entry, so a change to one has to be made in
  // both.
  content.slimeGames.push_back({helix::kShopTable, helix::kSceneName, "helix/title", "helix/card"});
  content.games.push_back(
      {"game/maze", "maze/title", "maze/card", Opens(Maze::kSceneName), economy::LIA_ItemType::Maze});
  content.slimeGames.push_back({Maze::kShopTable, Maze::kSceneName, "maze/title", "maze/card"});
  content.games.push_back(
      {"game/glass", "half_glass/title", "half_glass/card", Opens(half_glass::kSceneName), economy::LIA_ItemType::HG});
  content.games.push_back({"game/pull-pin", "pull_pin/title", "pull_pin/card", Opens(pull_pin::kSceneName),
                           economy::LIA_ItemType::PinPull});
  content.games.push_back({"game/paint-pop", "paint_pop/title", "paint_pop/card", Opens(paint_pop::kSceneName),
                           economy::LIA_ItemType::PaintPop});
  content.games.push_back({"game/color-road", "color_road/title", "color_road/card", Opens(color_road::kSceneName),
                           economy::LIA_ItemType::SR});
  content.slimeGames.push_back({color_road::kShopTable, color_road::kSceneName, "color_road/title", "color_road/card"});
  content.games.push_back({"game/slime-road", "slime_road/title", "slime_road/card", Opens(slime_road::kSceneName),
                           economy::LIA_ItemType::SlimeRoad});
  content.slimeGames.push_back({slime_road::kShopTable, slime_road::kSceneName, "slime_road/title", "slime_road/card"});
  content.games.push_back({"game/jelly-slice", "jelly_slice/title", "jelly_slice/card", Opens(jelly_slice::kSceneName),
                           economy::LIA_ItemType::JellySlice});
  // No item type is given here, nor in the cards from match3 to pop-it, so that last element keeps
  // its default.
  content.games.push_back({"game/slime-hit", "slime_hit/title", "slime_hit/card", Opens(slime_hit::kSceneName)});
  // The flipper module makes its whole card itself, so its texts and scene are changed there and
  // only its place in the list here.
  content.games.push_back(flipper::FlipperCard());
  content.games.push_back({"game/match3", "match3/title", "match3/card", Opens(std::string(match3::kSceneName))});
  content.games.push_back({"game/stretch", "stretch/name", "stretch/card", Opens(stretch::kSceneName)});
  content.games.push_back({"game/slime-shop", "slime_shop/title", "slime_shop/card", Opens(SlimeMaker_Zr::kSceneName)});
  content.games.push_back({"game/pop-it", "popit/name", "popit/card", Opens(PopIt::kSceneName)});

  // Assigned as a whole, so a card pushed to the fluids before this line would be lost.
  content.fluids = Fluid_Zarn::PresetCards();

  // The toys that live inside the hub.
  content.additions.push_back(RuzEroded::AddIceToHub);
  // The functions are stored here and not called; they travel to the hub's builder with the rest
  // of the content.
  content.additions.push_back(flipper::AddFlipperToHub);
  content.additions.push_back(SlimeMaker_Zr::AddOwedRewardToHub);
  content.additions.push_back(match3::AddOwedWinToHub);

  // Has to follow the last push_back, because the scene is built from the content as it stands
  // now.
  BuildHubScene(root, content);
}

void BuildGiftLab(Handle<Node> root) {
  // Designated initialisers must keep the order in which HubContent declares its members. The
  // empty lists leave out games, fluids and slime games.
  BuildHubScene(root, {.games = {}, .fluids = {}, .slimeGames = {}, .additions = {AddGiftTestButtons}});
}

}  // namespace app
