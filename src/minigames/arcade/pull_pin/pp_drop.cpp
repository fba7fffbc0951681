/*
 * Follows one drop through an attempt. Init ties it to its group and notes what it starts with;
 * Update then searches for grey neighbours and watches for a spill. Colour spreads from an Active
 * drop, whose CheckForCollision starts SetActive on the Default ones in reach. A drop may end up
 * counted or wasted at the gates, spilt below the level, or killed by a bomb through SetDead. The
 * flags keep it from being coloured or counted twice, and ResetDrop clears them.
 */
#include "minigames/arcade/pull_pin/pp_drop.hpp"

#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "minigames/arcade/pull_pin/pp_controller.hpp"
#include "minigames/arcade/pull_pin/pp_drops_controller.hpp"
#include "minigames/arcade/pull_pin/pp_sound_controller.hpp"
#include "minigames/arcade/pull_pin/pp_tags.hpp"
#include "minigames/arcade/pull_pin/pp_win_controller.hpp"
#include "minigames/arcade/pull_pin/sfg_pp.hpp"
#include "minigames/pouring/stage_order.hpp"

namespace Zib {
namespace {

constexpr float kSpiltBelow = -10;

}  // namespace

void PP_Drop::OnEnable() {
  PP_Controller::OnLevelReset.Add(this, &PP_Drop::ResetDrop);
  SFG_PP::OnDropsColorSet.Add(this, &PP_Drop::OnDropsColorSet);
}

void PP_Drop::OnDisable() {
  PP_Controller::OnLevelReset.RemoveAll(this);
  SFG_PP::OnDropsColorSet.RemoveAll(this);
}

float PP_Drop::ParentScale() const { return node->Parent()->LocalScale().x; }

void PP_Drop::Init() {
  // So that the drops do not all look around in the same frame.
  currentCollisionTimer = Random::Range(currentCollisionTimer, 2 * currentCollisionTimer);
  isInUse = true;
  startCollisionRadius = checkCollisionRadius;
  startType = type;
  dropsControllerTypeCache = dropsController->dropsType;
  startColor = sr->color;

  // The end of the tween is read once, because the line after this block overwrites it. Under a
  // parent scaled to 0.5, an end of 1.1 becomes 2.2, which looks the same size in the world.
  if (!tweenScale) {
    tweenScale = node->GetInChildren<TweenScale>();
    tweenScaleStart = tweenScale->to;
  }
  tweenScale->to = tweenScaleStart / ParentScale();
  if (!tweenColor) tweenColor = node->GetInChildren<TweenColor>();
  tweenColor->duration = colorTweenTime;
  tweenColor->from = startColor;

  ResetDrop();
  checkCollisionRadius *= ParentScale();
  isInited = true;
}

void PP_Drop::ResetDrop() {
  // The reset event also reaches drops that no group has taken yet, and those have no
  // dropsController to give them a colour.
  if (!isInited) return;
  StopAllRoutines();
  isDead = activationStarted = isCounted_ = false;
  type = startType;
  rb->simulated = true;
  rb->bodyType = BodyType2D::Dynamic;
  col->SetEnabled(true);
  sr->sprite = defaultSprite;
  ResetStartColor();
  tweenColor->from = startColor;
  tweenColor->ResetToBeginning();
  tweenColor->SetEnabled(false);
  tweenScale->to = tweenScaleStart / ParentScale();
  tweenScale->SetEnabled(false);
  tweenScale->node->SetLocalScale(1);
  node->SetLocalScale(1);
  ResetCollisionRadius();
}

void PP_Drop::ResetStartColor() { sr->color = startColor = dropsController->GetRandomColor(); }

// Grows with the parent's scale but does not shrink: a scale of 1.2 gives 1.2 times the radius,
// and 0.5 leaves it as it was.
void PP_Drop::ResetCollisionRadius() { checkCollisionRadius = startCollisionRadius * std::max(ParentScale(), 1.f); }

void PP_Drop::OnDropsColorSet(int index) {
  lastPickedIndex = index;
  if (!isInUse || type != DropsType::Active) return;
  // Done before the test for death, so the group learns the new colour even from a dead drop,
  // which itself stays dark until the reset.
  dropsController->SetColor(index);
  if (isDead) return;
  ResetStartColor();
  // A colour change that is still running then ends on the new colour.
  tweenColor->to = startColor;
}

void PP_Drop::Update() {
  if (!isInUse) return;
  UpdateCollisionTimer();
  if (node->Position().y < kSpiltBelow) {
    DeactivateDrop();
    // A drop that was counted in the glass is not reported as lost if it falls out later.
    if (!isCounted_) OnLost();
  }
}

// ---- Colouring

void PP_Drop::UpdateCollisionTimer() {
  currentCollisionTimer += Time::Delta();
  if (currentCollisionTimer < checkCollisionTime) return;
  currentCollisionTimer = 0;
  CheckForCollision();
}

void PP_Drop::CheckForCollision() {
  if (type != DropsType::Active || !IsInPlay()) return;
  // The search is the dearest thing that a drop does, and most of a pour has no grey left.
  if (const auto counter = PP_WinController::Instance; counter && counter->deactivatedDrops <= 0) return;
  for (const Handle<Collider2D>& near : Physics2D::OverlapCircleAll(node->Position(), checkCollisionRadius)) {
    const auto other = near->HasTag(pouring::kDropTag) ? near->node->Get<PP_Drop>() : nullptr;
    if (!other || other->activationStarted || other->isDead || other->type != DropsType::Default) continue;
    // The neighbour joins this drop's group, and takes its colours from there from now on.
    other->dropsController = dropsController;
    StartRoutine(other->SetActive());
  }
}

Routine PP_Drop::SetActive() {
  // Marks the drop as taken, so that other neighbours pass it over while it changes.
  activationStarted = true;
  tweenColor->to = dropsController->GetRandomColor();
  tweenColor->Restart();
  co_await Seconds(colorTweenTime);
  // It may have been killed or wasted during the wait. Until the type changes below it is still
  // grey, and goes to waste if it reaches the glass.
  if (!IsInPlay()) co_return;
  type = DropsType::Active;
  if (const auto counter = PP_WinController::Instance) counter->ActivateDrop();
}

// ---- How it ends

void PP_Drop::OnTriggerEnter2D(Handle<Collider2D> other) {
  if (!isInUse || isCounted_ || !IsInPlay() || !other->HasTag(kGatesTag)) return;
  const auto counter = PP_WinController::Instance;
  if (type == DropsType::Active) {
    isCounted_ = true;
    if (counter) counter->AddDrop();
    ResizeDrop(PP_DropSize::Normal);
    return;
  }
  if (const auto sounds = PP_SoundController::Instance) sounds->PlayInactiveDropSound();
  // Needs the place where the drop fell in, so it comes before DeactivateDrop moves the node away.
  if (counter) counter->ShowWasted(node->Position());
  DeactivateDrop();
  if (counter) counter->DestroyDeactivatedDrop();
  OnLost();
}

void PP_Drop::ResizeDrop(PP_DropSize) { tweenScale->Restart(); }

// Takes the drop out of the physics but keeps it for the next attempt: ResetDrop switches the body
// and the collider on again.
void PP_Drop::DeactivateDrop() {
  rb->simulated = false;
  rb->bodyType = BodyType2D::Static;
  col->SetEnabled(false);
  node->SetPosition(pouring::kOutOfSight);
}

void PP_Drop::SetDead() {
  isDead = true;
  // Frozen where it is, with its collider still on, so it goes on blocking the others.
  rb->bodyType = BodyType2D::Static;
  // A tween left running would paint over the darkened colour set below.
  tweenColor->SetEnabled(false);
  sr->sprite = Random::Pick(crackedSprites);
  const Color color = sr->color;
  sr->color = {color.r / 2, color.g / 2, color.b / 2, color.a / 2};
  // A drop already counted in the glass keeps its count when it dies there.
  if (!isCounted_) OnLost();
}

}  // namespace Zib
