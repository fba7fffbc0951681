#pragma once

#include "engine/store/store.hpp"
#include "hub/hub_scene.hpp"
#include "hub/select/yox_select.hpp"
#include "support/engine_test.hpp"

namespace hub {

// The hub without the games above it, and without the seasonal present in the way.
class HubTest : public EngineTest {
 protected:
  HubTest() { Store::SetString("ChristmasPresentGot", "0"); }

  void LoadHub(const HubContent& content = {}) {
    LoadScene("game1", [content](Handle<Node> root) { BuildHubScene(root, content); });
    select = YoxSelect::Instance;
  }

  Handle<YoxSelect> select;
};

}  // namespace hub
