#include "minigames/match3/control_assistant.hpp"

namespace match3 {

void ControlAssistant::Step(bool canControl, float unscaledDt) {
  // The settling time counts from the first frame that control holds, and starts again after every break.
  heldFor_ = canControl && isControl_ ? heldFor_ + unscaledDt : 0;
  isControl_ = canControl;
}

bool ControlAssistant::Click(Int2 cell) const {
  if (!Takes(ControlMode::Click)) return false;
  onClick(cell);
  return true;
}

}  // namespace match3
