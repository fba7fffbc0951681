#pragma once

#include "engine/core/event.hpp"
#include "engine/physics/mouse_listener.hpp"
#include "engine/tween/tweens.hpp"
#include "minigames/arcade/pull_pin/pp_looks.hpp"

namespace engine {
class ParticleSystem;
class SpriteRenderer;
}  // namespace engine

namespace Zib {

// Slides away along its parent's up when it is tapped. It has colliders but no body.
class PP_Pin : public Component, public MouseListener {
 public:
  static inline Event<> OnPulled;

  float moveOffset = 10;
  float moveDuration = 2;
  Handle<TweenPosition> tweenScript;
  Handle<Node> pinParent;  // what slides
  Handle<SpriteRenderer> sr;
  PP_PinData skins;
  Handle<ParticleSystem> sparkles;
  Handle<Node> hintMark;  // its number in the level's hint, if it is to be pulled

  void Move();
  void ResetPin();
  void OnSkinSelect(int index);
  void SetNewSkin(SpritePtr newSkinSprite);

  void OnCreate() override;
  void OnEnable() override;
  void Start() override;
  void OnMouseDown() override;
  void OnDisable() override;
};

}  // namespace Zib
