/*
 * Hides the controls, reads the finished frame, and shows them again before onTaken hands the
 * picture on.
 */
#include "hub/photo/ui_script.hpp"

#include "engine/render/texture.hpp"
#include "hub/paint/screen_picture.hpp"

namespace hub {

void UIScript::SwitchOffObjects(bool active) {
  SetAllActive(swichableUIElements, active);
  SetAllActive({captureButton}, active);
}

Routine UIScript::TakeScreen() {
  SwitchOffObjects(false);
  // The frame must be drawn without the controls before it is read.
  co_await EndOfFrame();
  const TexturePtr picture = Texture::From(ReadScreen());
  SwitchOffObjects(true);
  ++currentPhotoIndex;
  onTaken(picture);
}

}  // namespace hub
