#pragma once

#include "engine/scene/component.hpp"
#include "hub/maker/slime_picture.hpp"

namespace engine {
class TweenColor;
class TweenPosition;
class TweenScale;
}  // namespace engine

namespace hub {

// The jar inside a gift box.
class SlimeGift_SlimeUI : public Component, public SlimePicture {
 public:
  Handle<Node> slimeUI;
  int currentTexture = 0, currentColor = 0, currentItems = SlimeLook::kNoItem;

  // Keeps the look, and shows it.
  void InitSlime(const SlimeLook& look);
  void SetUI(const SlimeLook& look) const { UpdateSlimeUI(look); }
};

// Marks the ribbon of a box.
class SlimeGift_RibbonUI : public Component {};

// A box with a lid, a ribbon and a bow. The jar rises as the lid does.
class SlimeGift_BoxUI : public Component {
 public:
  std::vector<Handle<TweenColor>> tweenColor_Box, tweenColor_Ribbon;
  Handle<TweenPosition> boxOpenTween;  // on the lid
  Handle<TweenPosition> boxShowTween;
  Handle<TweenScale> slimeRevealTween;
  Handle<UISprite> ribbonBow;
  Handle<SlimeGift_SlimeUI> slimeUI;
  Vec3 tmpOpenTweenFrom;  // the lid, open
  Vec3 tmpOpenTweenTo;    // and closed

  void OpenBox(bool isInstantly) { OpenOrCloseBox(true, isInstantly, true, false); }
  void CloseBox(bool isInstantly) { OpenOrCloseBox(false, isInstantly, true, false); }
  // Forward opens. Without `needReset` the lid sets out from where it is; `deactivateAfterTween` hides it on arrival.
  void OpenOrCloseBox(bool isForward, bool isInstantly, bool needReset, bool deactivateAfterTween);
  void SetColorBox(Color color, bool isInstantly);
  void SetColorRibbon(Color color, bool isInstantly);
  static void InitTweenColor(TweenColor& tween, Color color, bool isInstantly);
  void SetRibbonBow(SpritePtr sprite);
  void ActivateSlimeUI();
  void DeactivateSlimeUI();
  void ActivateBoxTop();
  void UnparentSlime();
  void UnparentTop();
  // The lid flies up and the box falls away, leaving the jar.
  void PlayGetGiftAnimation();

  void LateUpdate() override;
};

}  // namespace hub
