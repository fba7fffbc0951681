// The board's backdrop that takes the colour of the chain being drawn, fading to it on real time.
#pragma once

#include "engine/render/material.hpp"
#include "engine/render/sprite.hpp"
#include "engine/scene/component.hpp"
#include "engine/ui/ui_sprite.hpp"

namespace match3 {

using engine::Color;
using engine::Handle;
using engine::Node;
using engine::SpritePtr;
using engine::UISprite;

// `Instance` is the last one woken.
class ColoredBackground : public engine::Single<ColoredBackground> {
 public:
  Handle<UISprite> image;
  Color emptyColor{1, 1, 1, 0};
  float delay = 0.3f;  // seconds of the fade

  // Towards `emptyColor` + (`color` - `emptyColor`) x `power`, every channel and alpha, `power` held to 0..1.
  static void SetTargetColor(Color color, float power);
  static void SetEmpty();

  // The colour at real time `now`.
  Color ColorAt(float now) const;

  void Update() override;

 private:
  friend Handle<ColoredBackground> AddColoredBackground(Handle<Node> parent, engine::Vec2 size);
  void Target(Color color, float power, float now);

  Color current_{1, 1, 1, 0}, target_{1, 1, 1, 0};
  float actionTime_ = -1000;
};

// A full-screen backdrop under `parent`'s other children, drawn over what lies before it.
Handle<ColoredBackground> AddColoredBackground(Handle<Node> parent, engine::Vec2 size);

}  // namespace match3
