#pragma once

#include <string>
#include <vector>

#include "engine/tween/animator.hpp"

namespace shell {

using namespace engine;

// Plays a character's clips by name. The keys 1 to 5 choose its state, and 6 to 9 make it happy.
class anim_control : public Component {
 public:
  Handle<Animator> animator;
  Handle<Animator> upperLayer;  // plays over the first
  std::vector<std::string> animStates{"idle_01", "walk", "happy_01", "angry_01", "defeat_01"};
  int anim = 0;  // the index of its state

  void PlayIdle_01() { animator->Play("idle_01"); }
  void PlayIdle_02() { animator->Play("idle_02"); }
  void PlayIdle_03() { animator->Play("idle_03"); }
  void PlayIdle_04() { animator->Play("idle_04"); }
  void PlayHappy_01() { animator->Play("happy_01"); }
  void PlayHappy_02() { animator->Play("happy_02"); }
  void PlayHappy_03() { animator->Play("happy_03"); }
  void PlayHappy_04() { animator->Play("happy_04"); }
  void PlayAngry_01() { animator->Play("angry_01"); }
  void PlayDefeat_01() { animator->Play("defeat_01"); }
  void PlayDefeat_02() { animator->Play("defeat_02"); }
  void PlayDefeat_03() { animator->Play("defeat_03"); }
  void PlayWalk() { animator->Play("walk"); }
  void PlayTake();

  void Start() override { PlayIdle_01(); }
  void Update() override;
};

}  // namespace shell
