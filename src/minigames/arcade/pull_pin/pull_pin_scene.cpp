/*
 * Puts the pull pin scenes together on one root. AddGame builds what both share: the stage, the
 * gates of two glasses, sounds, win counter, retry sign, offers and shop. The normal scene then
 * adds a pool and a tutorial. The lab scene adds a column of buttons instead, and its groups
 * create their own drops because they find no pool. At run time the pieces meet through static
 * events and single instances.
 */
#include "minigames/arcade/pull_pin/pull_pin_scene.hpp"

#include "look/look.hpp"
#include "minigames/arcade/pull_pin/pieces_scene.hpp"
#include "minigames/arcade/pull_pin/pp_controller.hpp"
#include "minigames/arcade/pull_pin/pp_drop.hpp"
#include "minigames/arcade/pull_pin/pp_drops_pool.hpp"
#include "minigames/arcade/pull_pin/pp_pin.hpp"
#include "minigames/arcade/pull_pin/pp_sound_controller.hpp"
#include "minigames/arcade/pull_pin/pp_tags.hpp"
#include "minigames/arcade/pull_pin/pp_tbi.hpp"
#include "minigames/arcade/pull_pin/pp_win_controller.hpp"
#include "minigames/arcade/pull_pin/progress_cues.hpp"
#include "minigames/arcade/pull_pin/sfg_pp.hpp"
#include "minigames/arcade/pull_pin/vessel.hpp"
#include "minigames/pouring/hg_glass.hpp"
#include "minigames/pouring/hg_tube.hpp"
#include "minigames/pouring/stage_order.hpp"
#include "minigames/pouring/stage_scene.hpp"

namespace pull_pin {
namespace {

using namespace pouring;
using namespace Zib;

constexpr const char* kLevels = "pull_pin/levels";

void AddGates(Handle<HG_Glass> glass) {
  const Handle<Node> gates = glass->node->AddChild("gates", {0, HG_Glass::kHeight - 0.1f, 0});
  gates->tag = kGatesTag;
  gates->Add<BoxCollider2D>([](BoxCollider2D& mouth) {
    // The trigger stops short of the mouth's edges by two wall thicknesses on each side.
    mouth.size = {HG_Glass::kMouthWidth - 4 * HG_Glass::kWall, 0.06f};
    mouth.isTrigger = true;
  });
}

void AddPool(Handle<Node> root) {
  // The pool fills itself in OnCreate from these two fields, so they are set in the initialiser,
  // not after Add returns.
  root->AddChild("pool", kOutOfSight)->Add<PP_DropsPool>([](PP_DropsPool& pool) {
    pool.dropPrefrab = DropTemplate();
    pool.dropsParent = pool.node;
  });
}

void AddSounds(Handle<Node> root) {
  root->Add<PP_SoundController>([](PP_SoundController& sounds) {
    sounds.looseSound = LoadAudioClip("Sounds/lose");
    sounds.pinSound = LoadAudioClip("Sounds/pin_pull");
    sounds.fuseSound = LoadAudioClip("Sounds/bomb_fuse");
    sounds.bombExplosionSound = LoadAudioClip("Sounds/bomb_blast");
    sounds.makeDeadDropSound = LoadAudioClip("Sounds/crack");
    sounds.makeInactiveDropSound = LoadAudioClip("Sounds/drop_wasted");
  });
}

void AddWinCounter(const PouringStage& stage, Handle<HG_Glass> glass) {
  const look::GroupView place = look::Group(stage.hud.screen, "percent");
  place->SetSiblingIndex(0);
  const look::LabelView percent = look::Label(place, "", look::Style::Light).Named("label/percent").Font(46);
  place->Add<PercentCue>([&](PercentCue& cue) {
    // The mark is a child of the glass and moves with it; the cue turns its world position into a
    // screen position.
    cue.anchor = glass->node->AddChild("percent", {0, 1.08f, 0});
    // The label jumps to 1.25 times its size and settles back in 0.14 seconds.
    cue.hop = AddTween<TweenScale>(percent, Vec3(1.25f), Vec3(1), 0.14f);
    cue.soundFill = minigames::AddSound(stage.root, "drop_counted", 0.7f);
    cue.soundTint = minigames::AddSound(stage.root, "drop_tinted", 0.6f);
  });
  // The label has to be there first, because the counter writes its opening 0% in OnCreate.
  stage.root->Add<PP_WinController>([&](PP_WinController& counter) {
    counter.percentsLabel = percent.label;
    counter.puff = look::Splash(stage.root).Scale(look::kWorldScale * 0.6f).Tint(look::kSoftInk).particles;
    counter.puff->sortingOrder = kEffectOrder;
  });
}

void AddRetryPrompt(const PouringStage& stage) {
  const look::GroupView sign = look::Group(stage.hud.screen, "retry prompt").At(stage.reset->LocalPosition());
  // The sign takes the button's place among its siblings, so it comes just before the button.
  sign->SetSiblingIndex(stage.reset->SiblingIndex());
  look::Sunburst(sign, 230);
  look::Badge(sign, look::Amber, Phrase("common/try_again")).Named("label/retry").Size(320, 70).At(116, -96).Pulse();
  // It starts hidden, and PP_Drop::OnLost brings it up.
  stage.root->Add<RetryPrompt>()->sign = sign.Hidden();
}

PouringStage AddGame(Handle<Node> root, Handle<PP_Controller> game) {
  RegisterPieceTemplates();
  const PouringStage stage = AddPouringStage(
      root, game,
      {.levels = kLevels, .levelExtras = AddPieces, .paper = kPaper, .glassScale = 1.9f, .windowDelay = 0.9f});
  AddGates(game->glass);
  // Both glasses have gates, but the percentage follows only the first.
  AddGates(game->glass2);
  AddSounds(root);
  AddWinCounter(stage, game->glass);
  AddRetryPrompt(stage);

  // Every pull is progress, and buys the player this long to think about the next.
  game->timeGame = 20;
  PP_Pin::OnPulled.Add(game, &PP_Controller::StartGame);

  AddVideoButton(stage.hud.screen, "skip", look::kLeftX).OnClick(game, &PP_Controller::SkipLevel);
  AddOffers<PP_TBI>(stage, economy::offers::kPullPinHint, economy::offers::kPullPinReward);
  economy::AddShop<SFG_PP>(stage.hud.screen, SFG_PP::kTable, pouring::ShopOptions());
  return stage;
}

}  // namespace

void BuildPullPinScene(Handle<Node> root) {
  const PouringStage stage = AddGame(root, root->Add<PP_Controller>());
  // Each group looks for the pool once, in Start, so it has to exist before a level's groups
  // start.
  AddPool(root);
  const Data first = Data::Load(kLevels)[0];
  // The tutorial takes its place from the first pin of the first level, so that level needs at
  // least one pin with a ring.
  const Vec2 ring = first["pins"][0]["ring"].AsVec2();
  AddTutorial(stage, Phrase("pull_pin/tutorial"), ring, ring, {0, 330}, first["size"].Float());
}

void BuildPullPinLabScene(Handle<Node> root) {
  const Handle<PP_Controller> game = root->Add<PP_Controller>();
  const PouringStage stage = AddGame(root, game);
  game->tube->pourOnStart = true;

  const look::GroupView column = look::Column(stage.hud.screen, 8).At(-270, -330);
  // The name serves twice: under the lab/ prefix for the button, and bare as its caption.
  const auto add = [&](std::string name, Callback<> action) {
    look::Button(column, "lab/" + name, look::White, name).Size(160, 56).button->onClick.Add(std::move(action));
  };
  add("hint", {game, &PP_Controller::ShowHint});
  add("check", {game, &PP_Controller::CheckAllLevels});
  add("banner", {game, &PP_Controller::ShowIntBanner});
  add("clear", {game, &PP_Controller::ClearKeystash});
}

}  // namespace pull_pin
