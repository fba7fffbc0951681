#pragma once

#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/render/resources.hpp"
#include "hub/select/ice_looks.hpp"
#include "toys/ice_stretch_fluid/ice/model/common_settings.hpp"

namespace engine {
class Data;
}

namespace RuzEroded::Settings {

// One look of the ice.
struct IceSettings {
  MaterialPtr material;
  bool disallowDissolve = false;  // its pieces stay until the next plate
  float minTimeDissolve = 10, maxTimeDissolve = 15;
  CommonSettings commonSettings;
  std::vector<AudioClipPtr> audioSetCracks, audioSetFreeze;

  static IceSettings Read(const Data& row);
};

// The looks, and which of them the hub chose. Each part of the toy reads that once, as it wakes.
class CrackGameplaySettings : public hub::IceLooks {
 public:
  std::vector<IceSettings> settings;

  void SetCurrentSettings(int id) override;
  // Null when the stored index names no look: the reader then keeps its own defaults.
  const IceSettings* TryGetCurrentSettings() const;
  // Shapes all cracks from now on as the chosen look's, or else as the first one's.
  void ApplyCurrentSettings() const;
};

}  // namespace RuzEroded::Settings
