#pragma once

#include <optional>
#include <string_view>

#include "economy/offers/offer_indices.hpp"
#include "look/result_windows.hpp"
#include "minigames/common/level_game.hpp"

namespace minigames {

// How a game's screen differs from the plainest: "home", "label/level" and a win window that shows the coins and the
// crystals won.
struct LevelHudOptions {
  bool hasTrack = false;  // the level is shown as a progress bar between two numbers
  bool hasLoseWindow = false;
  // Adds the second-chance window and its offer, which logs "AD_SecondChance_" + tag.
  std::optional<economy::offers::Index> secondChance = {};
  float secondChanceCoolDown = 30;
  Handle<economy::ActionOffer> offer = {};  // for an offer of the game's own class; it must be on an active node
  float windowDelay = 0;  // the windows appear so much later, to let the player see how the attempt ended
};

struct LevelHud {
  look::GroupView screen;  // the parent of the game's own controls, which lie under the windows
  Handle<Node> level;      // the label or the track
  look::ResultView win;
  look::ResultView lose;                // absent unless asked for
  look::SecondChanceView secondChance;  // likewise
};

// Builds a level game's screen, its win effect and its two end sounds, and links them to the game. "win/next" is bound
// to ResetGameAfterWin, "lose/retry" to BtnReset, "home" also to SettleWin; the second chance is declined when its
// countdown ends.
//
//   const LevelHud hud = AddLevelHud(root, game, {.hasLoseWindow = true, .secondChance = offers::kHelixSecondChance});
LevelHud AddLevelHud(Handle<Node> root, Handle<LevelGame> game, const LevelHudOptions& options = {});

// A control that covers the screen, under all the others, for a game that is played by pressing anywhere.
Handle<Button> AddPlayArea(Handle<Node> screen, std::string name);

// A source of its own for a clip of "Sounds/", on a new child of `parent`.
Handle<AudioSource> AddSound(Handle<Node> parent, std::string_view clip, float volume = 1);

}  // namespace minigames
