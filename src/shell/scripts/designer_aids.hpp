#pragma once

#include <string>

#include "engine/core/color.hpp"
#include "engine/scene/node.hpp"

// What is in a scene for its designers, and not for the running game.

namespace shell {

using namespace engine;

class Comment : public Component {
 public:
  std::string text;
  Color color = kBlack;

  void SetColor_Black() { color = kBlack; }
  void SetColor_Red() { color = {1, 0, 0, 1}; }

  void OnCreate() override { Destroy(); }
};

class NonEditorDestroy : public Component {
 public:
  void OnCreate() override { node->Destroy(); }
};

// The limits of a designer's range.
struct MinMaxRangeAttribute {
  float minLimit = 0, maxLimit = 0;
};

}  // namespace shell
