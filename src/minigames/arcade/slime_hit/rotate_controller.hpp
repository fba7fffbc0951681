#pragma once

#include "minigames/common/spinner.hpp"

namespace slime_hit {

using namespace engine;

// Turns the ring about its own axes. A new level finds it as the last one left it.
class SlimeHit_RotateController : public Single<SlimeHit_RotateController, minigames::Spinner> {
 public:
  std::vector<minigames::RotationPreset> presets;
  bool isStart = false;

  void Init(int num) {
    isStart = true;
    curProgram = minigames::ProgramFor(presets, num);
    ResetProgram();
  }
  void Pause() { isStart = false; }

  void Update() override {
    if (isStart) rotateObject->Rotate(Advance());
  }
};

}  // namespace slime_hit
