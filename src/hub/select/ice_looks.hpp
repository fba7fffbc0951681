#pragma once

namespace hub {

// The ice toy's list of looks, as far as the hub needs it. The toy lies above the hub, so the app supplies this.
class IceLooks {
 public:
  virtual ~IceLooks() = default;
  // Chooses the look of the next plate.
  virtual void SetCurrentSettings(int id) = 0;
};

}  // namespace hub
