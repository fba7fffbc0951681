#pragma once

#include <vector>

#include "engine/render/resources.hpp"
#include "engine/scene/node.hpp"
#include "minigames/runners/slime_road/slime_road_types.hpp"

namespace engine {
class MeshRenderer;
class Tween;
}  // namespace engine

namespace slime_road {

using namespace engine;

// A fragment of a ring that has been knocked apart: it flies off, without gravity, and slows.
class SlimeRoad_Fragment : public Component {
 public:
  Vec3 velocity{0};
  Vec3 spin{0};  // degrees a second

  void Update() override;
};

// A ring standing on a piece: slime, or a crystal in the air. Passed through, it pays; clipped, it ends the run.
class SlimeRoad_Ring : public Component {
 public:
  SlimeRoad_Ring_Type type = SlimeRoad_Ring_Type::Slime;
  Handle<Node> ringCenter;
  std::vector<Handle<MeshRenderer>> parts;                                  // the fragments
  Handle<Node> takeObjects;                                                 // hidden once passed
  Handle<Node> to_slime, to_crystal;                                        // the two looks
  Handle<Tween> tweenScale_BreakRing2;                                      // shrinks it away
  Handle<Tween> reveal;                                                     // the pop-in
  std::vector<Handle<Tween>> tweensPos_breakRing3, tweensScale_breakRing3;  // the crystal bursting
  int crystalRewardValue = 1;
  int curRewardCrystal = 1;

  void Init(SlimeRoad_Ring_Type ringType, float revealTime);
  void Take();
  void ChangeMaterial(const MaterialPtr& material);
  // Knocks the fragments apart and turns them red.
  void BreakRing(float forceMultiplier);
  void BreakRing2(float duration);
  void BreakRing3();

 private:
  bool isBroken_ = false;
};

}  // namespace slime_road
