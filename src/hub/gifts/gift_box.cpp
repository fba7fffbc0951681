/*
 * Moves and colours the parts of a gift's box, and takes it apart when the gift is unwrapped. The
 * same tweens serve again and again: each use sets their ends and restarts them. The slime has no
 * tween of its own for the opening; LateUpdate derives its place from the lid's until
 * UnparentSlime takes it out of the box.
 */
#include "hub/gifts/gift_box.hpp"

#include "engine/tween/tint.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/ui/ui_sprite.hpp"
#include "hub/gifts/slime_gift_controller.hpp"

namespace hub {
namespace {

constexpr Vec3 kLidFlight{0, 400, 0};
constexpr Vec3 kBoxFall{0, -900, 0};
constexpr float kUnwrapSeconds = 0.7f;
constexpr float kJarRise = 0.74f;  // of the lid's

void Run(TweenPosition& tween, Vec3 from, Vec3 to) {
  tween.from = from;
  tween.to = to;
  tween.Restart();
}

void JumpToEnd(Tween& tween) {
  tween.SetEnabled(false);
  tween.SetProgress(1);
}

}  // namespace

void SlimeGift_SlimeUI::InitSlime(const SlimeLook& look) {
  currentTexture = look.texture;
  currentColor = look.color;
  currentItems = look.items;
  slimeUI->SetActive(true);
  SetUI(look);
}

void SlimeGift_BoxUI::OpenOrCloseBox(bool isForward, bool isInstantly, bool needReset, bool deactivateAfterTween) {
  const Handle<Node> lid = boxOpenTween->node;
  // tmpOpenTweenTo is the lid's closed place and tmpOpenTweenFrom its open one, so opening runs
  // from To to From.
  const auto [from, to] =
      isForward ? std::pair(tmpOpenTweenTo, tmpOpenTweenFrom) : std::pair(tmpOpenTweenFrom, tmpOpenTweenTo);
  // Without a reset the lid starts from where it is, so turning back halfway makes no jump.
  Run(*boxOpenTween, needReset ? from : lid->LocalPosition(), to);
  if (isInstantly) JumpToEnd(*boxOpenTween);
  // An instant move hides the lid here, a slow one through the listener below.
  lid->SetActive(!(isInstantly && deactivateAfterTween));
  // A listener left from an earlier call would hide the lid after this move too.
  boxOpenTween->onFinished.Clear();
  if (deactivateAfterTween) boxOpenTween->onFinished.Add(lid, [](Node& self) { self.SetActive(false); });
}

void SlimeGift_BoxUI::LateUpdate() {
  if (slimeUI->node->Parent() != node) return;
  // With the lid 100 above its closed place, the slime stands 74 above its own zero.
  slimeUI->node->SetLocalPosition((boxOpenTween->node->LocalPosition() - tmpOpenTweenTo) * kJarRise);
}

void SlimeGift_BoxUI::SetColorBox(Color color, bool isInstantly) {
  for (const auto& tween : tweenColor_Box) InitTweenColor(*tween, color, isInstantly);
}

void SlimeGift_BoxUI::SetColorRibbon(Color color, bool isInstantly) {
  for (const auto& tween : tweenColor_Ribbon) InitTweenColor(*tween, color, isInstantly);
}

void SlimeGift_BoxUI::InitTweenColor(TweenColor& tween, Color color, bool isInstantly) {
  // Starting from the present tint keeps a change in mid-fade smooth.
  tween.from = TintOf(tween.node);
  tween.to = color;
  tween.Restart();
  if (isInstantly) JumpToEnd(tween);
}

void SlimeGift_BoxUI::SetRibbonBow(SpritePtr sprite) { ribbonBow->sprite = std::move(sprite); }

void SlimeGift_BoxUI::ActivateSlimeUI() {
  slimeUI->slimeUI->SetActive(true);
  if (const auto gifts = SlimeGiftController::Instance) gifts->PlaySound(gifts->slimeInBoxSound);
}

void SlimeGift_BoxUI::DeactivateSlimeUI() { slimeUI->slimeUI->SetActive(false); }

void SlimeGift_BoxUI::ActivateBoxTop() { boxOpenTween->node->SetActive(true); }

void SlimeGift_BoxUI::UnparentSlime() {
  slimeUI->node->SetParent(node->Parent());
  slimeUI->node->SetSiblingIndex(0);  // still behind the box
}

void SlimeGift_BoxUI::UnparentTop() { boxOpenTween->node->SetParent(node->Parent()); }

void SlimeGift_BoxUI::PlayGetGiftAnimation() {
  // Lid and slime leave this node first, so that its movement no longer carries them. It also
  // stops LateUpdate from lifting the slime after the lid.
  UnparentTop();
  UnparentSlime();
  // Whatever was to follow the box's appearance must not run after its fall.
  boxShowTween->onFinished.Clear();
  boxOpenTween->duration = boxShowTween->duration = kUnwrapSeconds;
  boxOpenTween->ease = Ease::OutQuad;
  boxShowTween->ease = Ease::InCubic;
  // The lid ends 400 above its usual open place.
  Run(*boxOpenTween, tmpOpenTweenTo, tmpOpenTweenFrom + kLidFlight);
  Run(*boxShowTween, {}, kBoxFall);
  slimeRevealTween->Restart();
}

}  // namespace hub
