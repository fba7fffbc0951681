#pragma once

#include "engine/scene/node.hpp"

namespace SlimeMaker_Zr {

using namespace engine;

// A stage's lesson: shown the first time the stage opens, and gone with the player's first success there.
struct SM_StageLesson {
  const char* key;  // set to 1 once shown
  Handle<Node> ui;

  void Open();
  void Close();
};

}  // namespace SlimeMaker_Zr
