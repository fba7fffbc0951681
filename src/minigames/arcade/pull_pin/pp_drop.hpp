#pragma once

#include <vector>

#include "engine/core/event.hpp"
#include "engine/physics2d/physics2d.hpp"
#include "engine/tween/tweens.hpp"
#include "minigames/arcade/pull_pin/pp_looks.hpp"

namespace engine {
class SpriteRenderer;
}

namespace Zib {

class PP_DropsController;

enum class PP_DropSize { Normal, Half, Double };

// One drop. An active one colours the grey ones around it and counts in the glass; a grey one vanishes there.
class PP_Drop : public Component, public ContactListener2D {
 public:
  // A drop has been spilt, killed or wasted, so the attempt can no longer be won.
  static inline Event<> OnLost;

  bool isInUse = false;  // it belongs to a level
  DropsType type = DropsType::Default;
  bool isDead = false;
  Handle<SpriteRenderer> sr;
  Handle<Rigidbody2D> rb;
  Handle<Collider2D> col;
  SpritePtr defaultSprite;  // none draws it as water
  std::vector<SpritePtr> crackedSprites;
  Handle<PP_DropsController> dropsController;  // whose colours it takes
  float colorTweenTime = 0.15f;
  Color startColor;
  DropsType startType = DropsType::Default;
  bool activationStarted = false;
  DropsType dropsControllerTypeCache = DropsType::Default;
  Handle<TweenScale> tweenScale;  // played as it enters the glass
  Handle<TweenColor> tweenColor;
  Vec3 tweenScaleStart;
  int lastPickedIndex = 0;
  bool isInited = false;
  float checkCollisionRadius = 0.5f;  // how far its colour reaches, walls or not
  float startCollisionRadius = 0.5f;
  float checkCollisionTime = 0.125f;
  float currentCollisionTimer = 0;

  // Once its group has placed and coloured it.
  void Init();
  // Alive again, and of the type that it began with. Its group moves it.
  void ResetDrop();
  void ResetStartColor();
  void ResetCollisionRadius();
  void OnDropsColorSet(int index);

  void UpdateCollisionTimer();
  // Starts to colour the grey drops within reach.
  void CheckForCollision();
  // Takes on a colour of its group, and then the active type.
  Routine SetActive();

  // It turns to stone where it is.
  void SetDead();
  // Out of the level until the next attempt.
  void DeactivateDrop();
  // There is one size: the tween's.
  void ResizeDrop(PP_DropSize newSize);

  void OnEnable() override;
  void Update() override;
  void OnTriggerEnter2D(Handle<Collider2D> other) override;
  void OnDisable() override;

 private:
  float ParentScale() const;
  bool IsInPlay() const { return !isDead && rb->simulated; }

  bool isCounted_ = false;  // a splash may carry it through the gates twice
};

}  // namespace Zib
