#pragma once

#include <filesystem>

#include "engine/render/image.hpp"
#include "engine/scene/component.hpp"

namespace hub {

using namespace engine;

// Makes a slime of one of the player's own pictures: picked, or dropped on the window while this component shows.
class AlbumoraHelper : public Component {
 public:
  void BtnLoadImageFromGalery();
  // An empty path is a cancelled pick. A file that is no picture is refused with a toast.
  void CallBack(const std::filesystem::path& path);
  // What CallBack does with the picture that it has loaded.
  void EditorTest(Image texture);
  void ShowDeniedPopup();

  void OnEnable() override;
  void OnDisable() override;

 private:
  Routine Pick_Cor();

  bool isPicking = false;  // the picker takes the dropped files meanwhile
};

}  // namespace hub
