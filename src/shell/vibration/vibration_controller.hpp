#pragma once

#include "shell/bases/setting_switch.hpp"
#include "shell/stored.hpp"

namespace shell {

// The vibration switch.
class VibrationController : public SettingSwitch {
 public:
  static constexpr const char* kKey = "Vibration_isOn";
  static bool IsVibrationOn() { return StoredSwitch(kKey); }

  // Each time a switch is read or thrown. For a game that keeps a flag of its own, as jelly slice's ball does.
  static inline Event<bool> OnApplied;

 protected:
  const char* Key() const override { return kKey; }
  void TakeEffect() override { OnApplied(isOn); }
};

}  // namespace shell
