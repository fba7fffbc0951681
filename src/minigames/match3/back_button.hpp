// The platform's back key (Escape on a keyboard) clicks the back or close control of the window in front, as a
// finger would; and every button of the scene says so with one sound.
#pragma once

#include "engine/scene/component.hpp"

namespace engine {
class Button;
}

namespace match3 {

class AndroidBackButton : public engine::Component {
 public:
  engine::Handle<engine::Button> button;  // the one on its node when not set

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  // Whether a finger could click it now: shown, answering, and in front of whatever lies over its centre.
  bool IsReachable() const;

 private:
  static inline int handledFrame_ = -1;
  uint64_t enabledAt_ = 0;  // the latest enabled is the window in front
  static inline uint64_t enablings_ = 0;
};

// Plays "UIButton" when its button is clicked, in place of the sound that the button's press played.
class ButtonSound : public engine::Component {
 public:
  static constexpr const char* kSound = "UIButton";

  void Start() override;
};

}  // namespace match3
