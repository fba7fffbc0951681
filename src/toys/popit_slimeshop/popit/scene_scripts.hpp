// Small pieces that the scene puts on buttons, labels and decorations.
#pragma once

#include <string>

#include "engine/core/callback.hpp"
#include "engine/scene/component.hpp"

namespace engine {
class Label;
class UISprite;
}  // namespace engine

namespace PopIt {

using namespace engine;

// A button that opens one window and closes another, with a click and a short buzz.
class StrategyOpenPopup : public Component {
 public:
  Handle<Node> toOpen, toClose;
  Callback<> myVireoEvent;
  bool isMute = false;
  bool isVibro = true;

  void OnClick();
  void PublicOnClick() { OnClick(); }
  void TryTween();
};

// The same, buzzing whenever vibration is on.
class BioOpenPopup : public Component {
 public:
  Handle<Node> toOpen, toClose;
  Callback<> myVireoEvent;
  bool isMute = false;

  void OnClick();
  void PublicOnClick() { OnClick(); }
  void TryTween();
};

// Counts a percentage up on its label and its fill.
class FlagAnimator : public Component {
 public:
  float animationTime = 3;
  Handle<Label> text;
  Handle<UISprite> fill;
  float percentStart = 0, percentFinish = 0, timer = 0;

  void StartAnimation(float start, float finish);
  void Update() override;
};

class ErrorSound : public Component {
 public:
  void OnClick();
};

class ActionOnEnable : public Component {
 public:
  Callback<> myVireoEvent, actionOnDisable;
  void OnEnable() override;
  void OnDisable() override;
};

// A video button that wobbles for 3 s every 15 s.
class AdsRotation : public Component {
 public:
  float timer = 15, timerStop = 3;
  bool isTweening = false;

  void StartTween();
  void StopTween();
  void Update() override;
};

class ButtonRate : public Component {
 public:
  std::string ID;
  void OnClick() {}
};

class DestroyOnStart : public Component {
 public:
  float time = 1;
  void Start() override;
};

// Reports the summed play time every ten seconds.
class TimerAnalytic : public Component {
 public:
  static constexpr const char* kKey = "Total Time";
  float saveTime = 10, timer = 0, totalTime = 0;

  void OnCreate() override;
  void Update() override;
};

class Android_Disable : public Component {
 public:
  void Start() override { node->SetActive(false); }
  void OnEnable() override { node->SetActive(false); }
};

class PixelAlignedCamera : public Component {
 public:
  float pixelsToUnits = 100;
  void OnCreate() override;
};

}  // namespace PopIt
