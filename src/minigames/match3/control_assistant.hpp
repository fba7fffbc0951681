// Who moves the board: the player's finger, a booster waiting for its cell, or the automatic player. The board takes
// input only while the game runs, a level is being played and nothing covers it, and only once that has held for a
// moment, so that the touch that closed a pause or a page does not also swap two chips.
#pragma once

#include <functional>

#include "minigames/match3/core/geometry.hpp"

namespace match3 {

class ControlAssistant {
 public:
  enum class ControlMode { Regular = 0, Click = 1, Autopilot = 2 };
  static constexpr float kSettleSeconds = 0.2f;

  // The scene's, while the scene holds one.
  static inline ControlAssistant* main = nullptr;
  ControlAssistant() { main = this; }
  ~ControlAssistant() {
    if (main == this) main = nullptr;
  }
  ControlAssistant(const ControlAssistant&) = delete;
  ControlAssistant& operator=(const ControlAssistant&) = delete;

  // In click mode a touch picks a cell for the booster that waits for one.
  std::function<void(Int2 cell)> onClick = [](Int2) {};

  void ChangeMode(ControlMode mode) { currentMode_ = mode; }
  ControlMode GetMode() const { return currentMode_; }

  // Once a frame: whether the board may take input now (the time scale is not 0, a level plays and no page covers
  // the board), with the real time of the frame.
  void Step(bool canControl, float unscaledDt);
  bool IsControl() const { return isControl_; }
  // Input reaches the board: control has held for longer than the settling time, and the mode is this one.
  bool Takes(ControlMode mode) const { return isControl_ && heldFor_ > kSettleSeconds && currentMode_ == mode; }
  // A touch in click mode: the cell goes to `onClick`; whether it was taken.
  bool Click(Int2 cell) const;

 private:
  ControlMode currentMode_ = ControlMode::Regular;
  bool isControl_ = false;
  float heldFor_ = 0;
};

}  // namespace match3
