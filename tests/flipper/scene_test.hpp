// A test that opens the game scene on one board, as the hub would.
#pragma once

#include <string>

#include "minigames/flipper/flipper_scene.hpp"
#include "minigames/flipper/game_manager.hpp"
#include "minigames/flipper/helper.hpp"
#include "minigames/flipper/model.hpp"
#include "support/engine_test.hpp"

namespace flipper {

class FlipperSceneTest : public EngineTest {
 protected:
  // The board of `style` and `level` under the game's physics, its components started.
  void OpenBoard(const std::string& style, const std::string& level) {
    Core::M().set_current_style(style);
    Core::M().set_current_level(level);
    TW_Helper::InitPhysicsSettings(Core::D());
    LoadScene(kSceneName, BuildGameScene);
    game = GameManager::Instance;
  }
  ValuesIndication& Value(const TypeIndicationValue& token) { return Core::M().Value(token); }

  Handle<GameManager> game;
};

}  // namespace flipper
