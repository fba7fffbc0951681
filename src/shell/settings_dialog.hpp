#pragma once

#include "engine/scene/node.hpp"

namespace shell {

// The hidden settings dialog (sound, vibration, language) on a screen. Activate it to show it:
//
//   look::Button(bar, "open/settings", look::Violet, look::Icon("settings")).Opens(shell::SettingsDialog(screen));
engine::Handle<engine::Node> SettingsDialog(engine::Handle<engine::Node> screen);

}  // namespace shell
