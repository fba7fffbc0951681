#pragma once

#include <string>

#include "engine/audio/audio_clip.hpp"
#include "engine/scene/component.hpp"

namespace engine {
class TweenPosition;
}

namespace hub {

using namespace engine;

// The present that a new player gets. It is offered once, whether or not it is taken.
class ChristmasPresent : public Single<ChristmasPresent> {
 public:
  bool debug = false;  // offers it at every start
  int coins = 10000;
  int crystals = 100;
  std::string prefKey = "ChristmasPresentGot";  // holds the day on which it was shown
  float idleAfterRewardTime = 2;
  AudioClipPtr rewardSound;
  Handle<Node> uiPanel;
  Handle<Node> sceneAnimation;
  Handle<TweenPosition> endAnimation;  // carries it away

  void GiveReward();
  void ShowPresent();
  void HidePresent();
  void StartEndAnimation();

  void Start() override;
};

// On the animated present, whose clip calls GivePresent as the lid comes off.
class ChristmasAnimationEvent : public Component {
 public:
  bool presentGot = false;

  void GivePresent();
};

}  // namespace hub
