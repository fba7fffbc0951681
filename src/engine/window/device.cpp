/*
 * Passes requests for the clipboard, rumble, screen saver and window to SDL, provided that a
 * window is shown.
 */
#include "engine/window/device.hpp"

#include "engine/core/math.hpp"
#include "engine/window/sdl_window.hpp"

namespace engine::Device {
namespace {

SDL_Joystick* FindRumbler() {
  if (SDL_InitSubSystem(SDL_INIT_JOYSTICK) != 0) return nullptr;
  for (int i = 0; i < SDL_NumJoysticks(); ++i) {
    SDL_Joystick* pad = SDL_JoystickOpen(i);
    // The pad that is returned stays open, as rumbling needs; the others are closed again.
    if (pad && SDL_JoystickHasRumble(pad)) return pad;
    if (pad) SDL_JoystickClose(pad);
  }
  return nullptr;
}

SDL_Joystick* Rumbler() {
  if (!ShownWindow()) return nullptr;
  // The search runs once, at the first call with a window, and its result is kept, even null.
  static SDL_Joystick* const pad = FindRumbler();
  return pad;
}

}  // namespace

Event<const std::filesystem::path&> OnFileDropped;

void CopyToClipboard(const std::string& text) {
  if (ShownWindow()) SDL_SetClipboardText(text.c_str());
}

bool CanRumble() { return Rumbler() != nullptr; }

void Rumble(float strength, int milliseconds) {
  const auto power = static_cast<Uint16>(Clamp01(strength) * 0xffff);
  // SDL takes an unsigned duration, so a negative one would turn into a very long one.
  if (CanRumble()) SDL_JoystickRumble(Rumbler(), power, power, std::max(milliseconds, 1));
}

void KeepScreenAwake(bool isAwake) {
  if (ShownWindow()) isAwake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

void RaiseWindow() {
  if (!ShownWindow()) return;
  if (SDL_GetWindowFlags(ShownWindow()) & SDL_WINDOW_MINIMIZED) SDL_RestoreWindow(ShownWindow());
  SDL_RaiseWindow(ShownWindow());
}

}  // namespace engine::Device
