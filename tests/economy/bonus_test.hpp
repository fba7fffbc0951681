#pragma once

#include "economy/bonuses/bonuses_scene.hpp"
#include "economy_test.hpp"
#include "engine/core/wall_clock.hpp"
#include "engine/scene/engine.hpp"
#include "platform/network.hpp"

namespace economy {

class BonusTest : public EconomyTest {
 protected:
  static constexpr double kHour = 3600;

  ~BonusTest() override { platform::Network::isCutOff = false; }

  // Loads the hub's economy afresh, with the bonus panel showing. `tune` runs before anything has woken.
  void LoadPanel(
      const std::function<void()>& tune = [] {}, const HubLinks& links = {}) {
    Load(
        [&] {
          panel = AddBonusPanel(screen->Root(), screen).panel;
          Unborn<LockedItemsAssistant>()->minigamesSettings.clear();
          tune();
        },
        links);
    panel->SetActive(true);
    RunFrames(3);
  }

  Handle<Node> panel;
};

}  // namespace economy
