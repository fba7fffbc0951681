#pragma once

#include "engine/tween/tweens.hpp"
#include "look/buttons.hpp"

namespace look {

// The glossy pill that fills bars, sliders and switches.
PictureView BarFill(Handle<Node> parent, Hue hue, Vec2 size);
void FitBarFill(UISprite& fill, Vec2 size);

struct BarView : Element<BarView> {
  Handle<UISprite> fill;        // its `fillAmount` is the progress
  Handle<engine::Label> label;  // over the middle; empty at first

  BarView Value(float progress) const;
  void Fit(Vec2 size) const;
};

// 420 x 44, empty.
BarView ProgressBar(Handle<Node> parent, std::string name, Hue hue = Green);

struct TimerView : Element<TimerView> {
  Handle<UISprite> fill;
  Handle<TweenFill> tween;  // from full to empty, on real time; waits for Restart

  void Fit(Vec2 size) const;
};

// A ring of 240 that runs down. Put a picture or a label on it.
TimerView RadialTimer(Handle<Node> parent, std::string name, float seconds, Hue hue = Pink);

// "label/level", centred under the top bar. Give its label `Phrase("common/level_number", level)`.
BadgeView LevelLabel(Handle<Node> parent);

}  // namespace look
