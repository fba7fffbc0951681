/*
 * Helpers for taking a picture of the screen: reading it without passing windows, naming the file,
 * and switching groups of nodes.
 */
#include "hub/paint/screen_picture.hpp"

#include "engine/render/graphics.hpp"
#include "engine/scene/scenes.hpp"
#include "engine/ui/ui_root.hpp"
#include "look/screen.hpp"
#include "shell/date_time.hpp"

namespace hub {

Image ReadScreen() {
  std::vector<Handle<UIRoot>> passing = Scenes::FindAll<UIRoot>();
  // Only roots that are enabled now are gathered. Otherwise the loop after the capture would also
  // turn on those that were off before it.
  std::erase_if(passing, [](const Handle<UIRoot>& root) {
    return !root->IsEnabled() || root->sortingLayer < static_cast<int>(look::Layer::Dialogs);
  });
  for (const Handle<UIRoot>& root : passing) root->SetEnabled(false);
  Image screen = Graphics::Capture(kScreenWidth, kScreenHeight);
  for (const Handle<UIRoot>& root : passing) root->SetEnabled(true);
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
