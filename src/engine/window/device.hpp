#pragma once

#include <filesystem>
#include <string>

#include "engine/core/event.hpp"

// What the desktop offers beside the picture. Without a window, each of these does nothing.
namespace engine::Device {

void CopyToClipboard(const std::string& text);

bool CanRumble();
// Strength is 0..1; a new call replaces a running one, and 0 stops it.
void Rumble(float strength, int milliseconds);

void KeepScreenAwake(bool isAwake);
void RaiseWindow();

// A file was dropped on the window.
extern Event<const std::filesystem::path&> OnFileDropped;

}  // namespace engine::Device
