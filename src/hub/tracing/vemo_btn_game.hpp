#pragma once

#include "hub/tracing/vemo_controller.hpp"
#include "shell/loading/button_load_game.hpp"

namespace hub {

// A button of the games list that loads no scene: tracing is played on the hub's own slime.
class Vemo_BtnGame : public shell::ButtonLoadGame {
 public:
  void LoadGame() override {
    if (const auto controller = VemoController::Instance) return controller->BtnGame();
    Log::Error("VemoController.Instance == null");
  }
};

}  // namespace hub
