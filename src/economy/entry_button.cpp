/*
 * Builds a hub entry from a blank white button, a picture and a one-line caption below it.
 */
#include "economy/entry_button.hpp"

#include "economy/economy_scene.hpp"
#include "look/labels.hpp"

namespace economy {

look::ButtonView EntryButton(Handle<Node> parent, std::string name, const look::Icon& icon, const Text& text) {
  const auto button = look::Button(parent, std::move(name), look::White, look::Icon()).Size(kEntrySize.x, kEntrySize.y);
  look::Picture(button, icon, 72).At(0, 20);
  look::Label(button, text).Font(21).OneLine().Size(144, 0).At(0, -26);
  return button;
}

look::PictureView EntryMark(Handle<Node> button) {
  // Half the button's size reaches its corner, and 14 less keeps the mark's centre inside.
  return look::AlertMark(button).At(kEntrySize / 2.f - 14.f).Hidden();
}

}  // namespace economy
