/*
 * Ties each scene name to the function that builds the scene under a root node. Boot calls
 * RegisterScenes before it looks for its destination among the registered names, so a scene left
 * out here cannot be started. Most player scenes take their name from a constant of their own
 * module, while developer scenes have literal names to be typed on the command line.
 */
#include "app/scenes.hpp"

#include "app/hub_content.hpp"
#include "economy/lab_scene.hpp"
#include "engine/scene/scenes.hpp"
#include "hub/photo/photo_scene.hpp"
#include "hub/play/slime_lab_scene.hpp"
#include "hub/select/bonus_entry_scene.hpp"
#include "hub/slime/cloth/cloth_scene.hpp"
#include "look/gallery_scene.hpp"
#include "minigames/arcade/half_glass/half_glass_scene.hpp"
#include "minigames/arcade/helix/helix_scene.hpp"
#include "minigames/arcade/maze/maze_scene.hpp"
#include "minigames/arcade/paint_pop/paint_pop_scene.hpp"
#include "minigames/arcade/pull_pin/pull_pin_scene.hpp"
#include "minigames/arcade/slime_hit/slime_hit_scene.hpp"
#include "minigames/flipper/flipper_scene.hpp"
#include "minigames/flipper/helper.hpp"
#include "minigames/flipper/lab_scene.hpp"
#include "minigames/match3/match3_debug.hpp"
#include "minigames/match3/match3_game.hpp"
#include "minigames/match3/match3_scene.hpp"
#include "minigames/runners/color_road/color_road_scene.hpp"
#include "minigames/runners/jelly_slice/jelly_slice_scene.hpp"
#include "minigames/runners/slime_road/slime_road_scene.hpp"
#include "shell/lab/lab_scenes.hpp"
#include "shell/loading/hub_link.hpp"
#include "toys/ice_stretch_fluid/fluid/fluid_scene.hpp"
#include "toys/ice_stretch_fluid/ice/lab/crack_lab_scene.hpp"
#include "toys/ice_stretch_fluid/stretch/stretch_scene.hpp"
#include "toys/popit_slimeshop/popit/popit_scene.hpp"
#include "toys/popit_slimeshop/rooms/rooms_lab_scene.hpp"
#include "toys/popit_slimeshop/slime_shop/slime_shop_scene.hpp"

namespace app {

using namespace engine;

// The builders are passed as functions and not called, so registering creates no nodes. The
// start-up scene is absent here because Boot registers it itself, together with its destination.
void RegisterScenes() {
  // The player's scenes.
  Scenes::Register(shell::HubLink::kHubScene, BuildHub);
  // BuildHub gives the same constant to the helix card, so the card and the scene keep the same
  // name when it changes.
  Scenes::Register(helix::kSceneName, helix::BuildHelixScene);
  Scenes::Register(color_road::kSceneName, color_road::BuildColorRoadScene);
  Scenes::Register(slime_road::kSceneName, slime_road::BuildSlimeRoadScene);
  Scenes::Register(Maze::kSceneName, Maze::BuildMazeScene);
  Scenes::Register(half_glass::kSceneName, half_glass::BuildHalfGlassScene);
  Scenes::Register(paint_pop::kSceneName, paint_pop::BuildPaintPopScene);
  Scenes::Register(slime_hit::kSceneName, slime_hit::BuildSlimeHitScene);
  Scenes::Register(pull_pin::kSceneName, pull_pin::BuildPullPinScene);
  Scenes::Register(flipper::kSceneName, flipper::BuildGameScene);
  Scenes::Register(jelly_slice::kSceneName, jelly_slice::BuildJellySliceScene);
  Scenes::Register(stretch::kSceneName, stretch::BuildStretchScene);
  // BuildHub writes no games entry for this scene; the fluid toy's own preset cards go into a
  // separate list.
  Scenes::Register(Fluid_Zarn::kSceneName, Fluid_Zarn::BuildFluidScene);
  Scenes::Register(SlimeMaker_Zr::kSceneName, SlimeMaker_Zr::BuildSlimeShopScene);
  Scenes::Register(PopIt::kSceneName, PopIt::BuildPopItScene);
  // The constant is turned into a std::string here, just as for the match3 card in BuildHub.
  Scenes::Register(std::string(match3::kSceneName), match3::BuildMatch3Scene);
  // A lab with a literal name, like the developer scenes below; no card written out in BuildHub
  // opens it.
  Scenes::Register("Match3Lab", match3::BuildMatch3LabScene);

  // Developer scenes: `--scene NAME` opens them.
  Scenes::Register("Gallery", look::BuildGalleryScene);
  // The name has to be typed exactly: with "giftlab" the search in Boot finds nothing, the
  // exception from StartUp reaches main, and the program prints its message and ends with status
  // 1.
  Scenes::Register("GiftLab", BuildGiftLab);
  Scenes::Register("SlimeLab", hub::BuildSlimeLab);
  Scenes::Register("HelixLab", helix::BuildHelixLabScene);
  Scenes::Register("ColorRoadLab", color_road::BuildColorRoadLabScene);
  Scenes::Register("SlimeRoadLab", slime_road::BuildSlimeRoadLabScene);
  Scenes::Register("CameraLab", hub::BuildCameraLab);
  Scenes::Register("HalfGlassLab", half_glass::BuildHalfGlassLabScene);
  // The name to type is PinPullLab, although the namespace and the builder say pull_pin and
  // PullPin.
  Scenes::Register("PinPullLab", pull_pin::BuildPullPinLabScene);
  // Here too the name differs from the builder's, so searching the code for one does not find the
  // other.
  Scenes::Register("ClothSlime", Zib::BuildClothScene);
  Scenes::Register("MazeMaker", Maze::BuildLevelMakerScene);
  Scenes::Register("CrackLab", RuzEroded::BuildCrackLab);
  Scenes::Register("Economy", economy::BuildLabScene);
  Scenes::Register("Bonuses", hub::BuildBonusLab);
  Scenes::Register("Services", shell::BuildServicesScene);
  Scenes::Register("SceneScripts", shell::BuildScriptsScene);
  Scenes::Register("StretchLab", stretch::BuildStretchLabScene);
  Scenes::Register("SlimeShopLab", SlimeMaker_Zr::BuildSlimeShopLabScene);
  Scenes::Register("RoomsLab", SlimeShop::BuildRoomsLabScene);
  Scenes::Register("JellySliceLab", jelly_slice::BuildJellySliceLabScene);
  Scenes::Register("PopItLab", PopIt::BuildPopItLabScene);
  // Flipper has two entries, this lab and the game under its constant. Both can follow --scene,
  // since Boot checks player and developer scenes alike.
  Scenes::Register("FlipperLab", flipper::BuildFlipperLabScene);
}

}  // namespace app
