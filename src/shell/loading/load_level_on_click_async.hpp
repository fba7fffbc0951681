#pragma once

#include <string>

#include "engine/scene/component.hpp"

namespace shell {

using namespace engine;

// Loads a scene by name. It neither tests nor sets HubLink::minigameLoaded.
class LoadLevelOnClickAsync : public Component {
 public:
  std::string levelName;
  bool isAdditive = false;
  bool isShowAds = false;
  bool isLoading = false;

  void Click();
  void OnClick() { Click(); }
};

}  // namespace shell
