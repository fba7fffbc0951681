#pragma once

#include "engine/scene/component.hpp"

namespace hub {
using namespace engine;

class SlimeMeshDeformer;

// A coin or a crystal afloat in the slime, taken by pressing its vertex. It pays twice its value.
class Coin : public Component {
 public:
  bool isCrystal = false;
  int moneyRewardValue = 10;
  int crystalRewardValue = 1;

  void Take();

  void Start() override;
  void Update() override;

 private:
  void Celebrate(int amount) const;

  int indexVertex = -1;
  Handle<SlimeMeshDeformer> SMD;
};

}  // namespace hub
