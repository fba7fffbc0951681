#pragma once

#include "toys/ice_stretch_fluid/ice/fwd.hpp"

namespace RuzEroded::Settings {

// The shape of one look's cracks.
struct CommonSettings {
  int minSectorsCount = 5;
  int maxSectorsCount = 10;            // never reached
  float defaultCircleSize = 70;        // a core's radius at strength 1, in the pixels of texture space
  float crackRadiusExtendedRange = 0;  // how far the strength of a press strays from 1
};

}  // namespace RuzEroded::Settings
