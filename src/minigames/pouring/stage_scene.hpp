#pragma once

#include "economy/shop/shop_scene.hpp"
#include "minigames/common/level_hud_scene.hpp"
#include "minigames/pouring/level_scene.hpp"
#include "minigames/pouring/pouring_game.hpp"
#include "minigames/pouring/pouring_offer.hpp"

namespace pouring {

struct StageOptions {
  std::string levels;  // the table's resource path: see level_scene.hpp
  LevelExtras levelExtras = {};
  look::Sky paper = look::kCandySky;
  Color ruling = kWhite.WithAlpha(0.45f);  // of the paper's squares
  float glassScale = 1;
  Vec2 glassBorder{4.5f, 7.5f};
  float windowDelay = 0;  // see LevelHudOptions
};

struct PouringStage {
  Handle<Node> root;
  minigames::LevelHud hud;
  look::ButtonView reset;   // "reset", under "home"
  look::ButtonView hint;    // "hint", in the bottom right corner
  look::ButtonView triple;  // "win/triple"
};

// The line of the controls along the bottom of the screen.
inline constexpr float kBottomBarY = -574;

// Everything that both games show: the paper, the water's renderer, two glasses, the tube (out of sight until a level
// has a place for it), the level templates, and the screen with its countdown "label/countdown" and its win window.
//
//   const PouringStage stage = AddPouringStage(root, game, {.levels = "half_glass/levels"});
//   AddOffers<HG_TBI>(stage, offers::kHalfGlassHint, offers::kHalfGlassReward);
//   economy::AddShop<SFG_HG>(stage.hud.screen, "shops/half_glass", ShopOptions());
PouringStage AddPouringStage(Handle<Node> root, Handle<PouringGame> game, const StageOptions& options);

// On the bottom line, with the icon of its own name and a video mark.
look::ButtonView AddVideoButton(Handle<Node> screen, const std::string& name, float x);

void LinkOffer(Handle<PouringOffer> offer, HG_TBI_Type type, economy::offers::Index index,
               const look::ButtonView& button);

// The videos of "hint" and "win/triple".
template <class Offer>
void AddOffers(const PouringStage& stage, economy::offers::Index hint, economy::offers::Index reward) {
  LinkOffer(stage.root->AddChild("hint offer")->Add<Offer>(), HG_TBI_Type::Hint, hint, stage.hint);
  LinkOffer(stage.root->AddChild("reward offer")->Add<Offer>(), HG_TBI_Type::IncreaseReward, reward, stage.triple);
}

// The first level's HG_Tutorial: a line of advice, and a hand that taps a point of the world, or drags on to another.
// The advice stands at `advicePosition` on the screen, clear of the level's own things.
void AddTutorial(const PouringStage& stage, const Text& advice, Vec2 from, Vec2 to, Vec2 advicePosition,
                 float levelSize = 5);

// An item that has "colors" shows them all. The glasses are "pouring/glass_0" to "pouring/glass_8", and
// "pouring/drop" is a white drop to tint.
economy::ShopOptions ShopOptions();

}  // namespace pouring
