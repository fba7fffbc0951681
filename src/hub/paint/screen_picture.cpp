#include "hub/paint/screen_picture.hpp"

#include "engine/render/graphics.hpp"
#include "shell/date_time.hpp"

namespace hub {

Image ReadScreen() {
  Image screen = Graphics::Capture(kScreenWidth, kScreenHeight);
  for (Color32& pixel : screen.Pixels()) pixel.a = 255;
  return screen;
}

std::string PictureFileName(const std::string& prefix) {
  return prefix + "_" + shell::DateTime::Now().ToString("yyyy-MM-dd-HHmmss") + ".png";
}

void SetAllActive(const std::vector<Handle<Node>>& objects, bool active) {
  for (const Handle<Node>& object : objects) {
    if (object) object->SetActive(active);
  }
}

}  // namespace hub
