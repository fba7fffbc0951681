#pragma once

#include <string>

#include "engine/core/event.hpp"

// What the scene loaders need of the layers above them, which listen here.

namespace shell::HubLink {

inline constexpr const char* kFirstScene = "Init";
inline constexpr const char* kHubScene = "game1";

// The one lock against opening two mini-games. The hub clears it when it starts.
inline bool minigameLoaded = false;

// A mini-game begins to load: the current screen becomes the default game.
inline engine::Event<> OnGameOpening;
// The hub gives up the objects that mini-games replace; at once if the argument is true.
inline engine::Event<bool> OnDeleteObjectsInMiniGames;
// The "+" currency buttons are shown or hidden.
inline engine::Event<bool> OnSetPlusButtons;
// LoadLevelOnClickAsync has loaded its scene; the slime slots want to know.
inline engine::Event<> OnLevelLoaded;

// Loads the hub afresh, in place of every scene. This is the way home from anywhere.
void ReturnToHub();
// The hub may have been gutted for a game that never came, so this logs the failure and makes a whole one.
void RecoverFromFailedLoad(const std::string& scene);

}  // namespace shell::HubLink
