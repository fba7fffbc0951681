#pragma once

#include <vector>

#include "engine/core/event.hpp"
#include "engine/render/resources.hpp"
#include "engine/scene/component.hpp"

namespace hub {

using namespace engine;

// Takes a picture of the screen without its controls, and hands it to whoever listens.
class UIScript : public Single<UIScript> {
 public:
  Handle<Node> captureButton;  // optional; hidden with the rest
  std::vector<Handle<Node>> swichableUIElements;
  int currentPhotoIndex = 0;  // the number of pictures taken
  Event<TexturePtr> onTaken;

  void SwitchOffObjects(bool active);
  void BasePhotoTexture(const TexturePtr&) {}
  void SaveNewPhotoByIndex() { StartRoutine(TakeScreen()); }

 private:
  Routine TakeScreen();
};

}  // namespace hub
