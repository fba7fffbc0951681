#pragma once

#include "engine/audio/audio_source.hpp"
#include "engine/core/math.hpp"

namespace Fluid_Zarn {

using namespace engine;

// Lets the slime's sound run while the finger moves.
class FZR_FluidSound : public Component {
 public:
  Handle<AudioSource> slimeSoundSource;
  float timerCheckSlimeSound = 0.1f;  // between two looks at the finger

  void Update() override;

 private:
  bool isTouch = false;
  Vec2 oldMousePos;
  float timeCheckSlimeSound = 0;
};

}  // namespace Fluid_Zarn
