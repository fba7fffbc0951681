/*
 * Slides a pin out of the way when it is tapped and puts it back on a level reset. Start fixes
 * both ends of the slide, Move plays it and announces the pull, and ResetPin rewinds it. Skins
 * arrive through the shop's event.
 */
#include "minigames/arcade/pull_pin/pp_pin.hpp"

#include "economy/optional_parts.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "minigames/arcade/pull_pin/pp_controller.hpp"
#include "minigames/arcade/pull_pin/pp_sound_controller.hpp"
#include "minigames/arcade/pull_pin/sfg_pp.hpp"
#include "minigames/pouring/hg_tutorial.hpp"

namespace Zib {

void PP_Pin::OnCreate() {
  if (!pinParent) pinParent = node->Parent();
  if (!tweenScript) tweenScript = node->GetInParents<TweenPosition>();
  if (!sr) sr = node->GetInChildren<SpriteRenderer>();
  // The event tells of later choices only, so the current one is read here.
  OnSkinSelect(PP_Controller::pinsSkinIndex);
}

void PP_Pin::OnEnable() {
  PP_Controller::OnLevelReset.Add(this, &PP_Pin::ResetPin);
  SFG_PP::OnPinSkinSelect.Add(this, &PP_Pin::OnSkinSelect);
}

void PP_Pin::OnDisable() {
  PP_Controller::OnLevelReset.RemoveAll(this);
  SFG_PP::OnPinSkinSelect.RemoveAll(this);
}

void PP_Pin::Start() {
  tweenScript->duration = moveDuration;
  tweenScript->from = pinParent->LocalPosition();
  // With an up of (0, 1, 0) and the default offset, a pin at height 2 ends at 12.
  tweenScript->to = pinParent->LocalPosition() + pinParent->Up() * moveOffset;
}

void PP_Pin::OnMouseDown() {
  if (!PP_Controller::isShopOpen) Move();
}

void PP_Pin::Move() {
  tweenScript->PlayForward();
  if (const auto sounds = PP_SoundController::Instance) sounds->PlayPinSound();
  if (const auto hand = pouring::HG_Tutorial::Instance) hand->Off();
  if (sparkles) sparkles->Play();
  economy::Show(hintMark, false);
  OnPulled();
}

void PP_Pin::ResetPin() {
  tweenScript->ResetToBeginning();
  tweenScript->SetEnabled(false);
  economy::Show(hintMark, true);
}

void PP_Pin::OnSkinSelect(int index) {
  // The lookup throws on an empty list, so a pin without skins keeps its sprite.
  if (!skins.pinSprites.empty()) SetNewSkin(skins.GetSkinByIndex(index));
}

void PP_Pin::SetNewSkin(SpritePtr newSkinSprite) { sr->sprite = std::move(newSkinSprite); }

}  // namespace Zib
