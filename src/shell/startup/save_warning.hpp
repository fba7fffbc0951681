#pragma once

#include "engine/scene/node.hpp"

namespace shell {

using namespace engine;

// Tells the player when saving begins to fail, without stopping the game.
class SaveWarning : public Component {
 public:
  void OnCreate() override;

 private:
  Routine Warn_Cor();
};

}  // namespace shell
