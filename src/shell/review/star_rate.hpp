#pragma once

#include <vector>

#include "engine/tween/tweens.hpp"
#include "engine/ui/label.hpp"

// The pieces of the five-star window.

namespace shell {

using namespace engine;

class StarRate : public Component {
 public:
  Handle<Node> activeStar;
  int value = 1;
  Handle<TweenAlpha> tweenAlpha;

  void OnClick();
  void SetActiveStar(bool active);
};

class StarRate_Pref : public Component {
 public:
  Handle<Label> textRate, textAfterRate;
  std::vector<Handle<StarRate>> stars;
  Handle<Node> starsParent;
  float deltaEnableStar = 0;  // seconds between two stars

  void Rate(int value, int minValue) { StartRoutine(SetActiveStars(value, value >= minValue)); }
  void ShowThanks();
  // Lights the stars one by one, and ends the window.
  Routine SetActiveStars(int count, bool isShowUrl);

  void Start() override;
};

class StarRate_BtnClose : public Component {
 public:
  bool isJustClose = false;  // keeps the window for the next time

  void OnClick();
};

}  // namespace shell
