#pragma once

#include "engine/core/event.hpp"
#include "engine/render/resources.hpp"
#include "shell/loading/addressed_scene.hpp"

namespace shell {

// Opens a mini-game over the hub, unless one is open.
class ButtonLoadGame : public AddressedScene {
 public:
  using SceneLoadedEvent = Event<>;
  // After a load behind the loading screen, before the game's components start.
  static inline SceneLoadedEvent OnSceneLoaded;

  std::string scene;
  bool isLoadGameOnClick = true;
  bool useLoadingScreen = false;  // this way does not pass through LoadGame
  SpritePtr customBgTexture;
  bool activatePlusOnStart = false;
  bool isLoading = false;

  // Bind it to the button.
  void OnClick();
  virtual void LoadGame();

 private:
  void LoadBehindScreen();
};

}  // namespace shell
