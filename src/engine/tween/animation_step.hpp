#pragma once

#include <algorithm>

#include "engine/core/time.hpp"

namespace engine {

// How far an animation moves in this frame. Real time is capped as scaled time is, so a hitch does not swallow it.
inline float AnimationStep(bool ignoreTimeScale) {
  return ignoreTimeScale ? std::min(Time::UnscaledDelta(), Time::MaxStep()) : Time::Delta();
}

}  // namespace engine
