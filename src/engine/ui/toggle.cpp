/*
 * Keeps the state and its two nodes in step, and tells listeners after both have switched.
 */
#include "engine/ui/toggle.hpp"

namespace engine {

void Toggle::SetOn(bool isOn) {
  if (isOn == isOn_) return;
  SetOnQuietly(isOn);
  onChange.Raise(isOn);
}

void Toggle::SetOnQuietly(bool isOn) {
  isOn_ = isOn;
  if (whenOn) whenOn->SetActive(isOn);
  if (whenOff) whenOff->SetActive(!isOn);
}

}  // namespace engine
