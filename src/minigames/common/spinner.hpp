#pragma once

#include <vector>

#include "engine/assets/data.hpp"
#include "engine/scene/node.hpp"

namespace minigames {

using namespace engine;

// One step of a rotation program.
struct RotSet {
  float time = 0;   // seconds; a step of 0 or less is never left
  float speed = 0;  // degrees a second
};

struct RotationPreset {
  std::vector<RotSet> program;
};

// A list of programs, each a list of [seconds, speed]. An empty list of either kind is refused.
std::vector<RotationPreset> ReadRotationPresets(const Data& list);

// The steps of preset `num`, counted round the list. Every fifteen numbers they get faster, up to number 120.
std::vector<RotSet> ProgramFor(const std::vector<RotationPreset>& presets, int num);

// Runs a rotation program round and round. The speed eases to each step's over a second.
class Spinner : public Component {
 public:
  std::vector<RotSet> curProgram;
  int curIndex = 0;
  float curTimer = 0;
  float curSpeed = 0, startSpeed = 0, targetSpeed = 0;
  float progressChangeSpeed = 0;
  Handle<Node> rotateObject;
  Vec3 rotateAxis = kUp;

  void StartRotate();
  void Next();
  // Back to the first step. The speed eases from whatever it is.
  void ResetProgram();

 protected:
  // Moves the program on by this frame, and answers the angles to turn by.
  Vec3 Advance();
};

}  // namespace minigames
