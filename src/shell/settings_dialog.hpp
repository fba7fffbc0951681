#pragma once

#include "look/dialogs.hpp"

namespace shell {

// The hidden settings dialog (sound, vibration, language) on a screen. Activate it to show it:
//
//   look::Button(bar, "open/settings", look::Violet, look::Icon("settings")).Opens(shell::SettingsDialog(screen));
look::DialogView SettingsDialog(engine::Handle<engine::Node> screen);

}  // namespace shell
