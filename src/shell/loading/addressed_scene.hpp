#pragma once

#include <string>

#include "engine/scene/component.hpp"

namespace shell {

using namespace engine;

// The base of a component that loads one scene by its address, over the others, and can unload it again.
class AddressedScene : public Component {
 public:
  std::string m_LoadedScene;
  bool m_ReadyToLoad = true;  // none of its own is loaded
  bool loadingScene = false;

 protected:
  // A failure is logged, and brings the hub back.
  void LoadAddress(const std::string& address);
  // The address is only for the log.
  void UnloadAddress(const std::string& address);
};

}  // namespace shell
