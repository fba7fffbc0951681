/*
 * Counts the fingers on a button, so that `onPress` is raised only when the count leaves zero or
 * returns to it.
 */
#include "engine/ui/button.hpp"

namespace engine {

void Button::OnPress(const PointerEvent&) {
  if (++*fingers_ == 1) onPress.Raise(true);
}

void Button::OnRelease(const PointerEvent&) {
  if (*fingers_ > 0 && --*fingers_ == 0) onPress.Raise(false);
}

void Button::OnDisable() {
  if (std::exchange(*fingers_, 0) > 0) onPress.Raise(false);
}

}  // namespace engine
