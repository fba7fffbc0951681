#pragma once

#include "engine/audio/audio.hpp"
#include "shell/bases/setting_switch.hpp"

namespace shell {

// The sound switch. It silences every source in the game.
class SoundVolumeController : public SettingSwitch {
 public:
  static constexpr const char* kKey = "SoundVolumeController_isOn";

 protected:
  const char* Key() const override { return kKey; }
  void TakeEffect() override { Audio::SetListenerVolume(isOn ? 1 : 0); }
};

}  // namespace shell
