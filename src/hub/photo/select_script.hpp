#pragma once

#include "engine/scene/node.hpp"

namespace hub {

using namespace engine;

// Switches between the camera and the photo that was taken last.
class SelectScript : public Single<SelectScript> {
 public:
  Handle<Node> gameContainer, webCamContaner, currentPhotoContaner;

  void ShowGame() {
    gameContainer->SetActive(true);
    OpenWebCamContainer();
  }
  void OpenWebCamContainer() { ShowCamera(true); }
  void OpenCurrentPhotoContainer() { ShowCamera(false); }

  void Start() override { ShowGame(); }

 private:
  void ShowCamera(bool isShown) {
    webCamContaner->SetActive(isShown);
    currentPhotoContaner->SetActive(!isShown);
  }
};

}  // namespace hub
