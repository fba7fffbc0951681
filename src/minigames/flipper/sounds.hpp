// The game's sounds, by the names that the board and the windows use.
#pragma once

#include <string_view>

namespace flipper::SoundManager {

// Silent while the game's own sound switch is off. Every name is a clip "Sounds/flipper_" + name.
void Play(std::string_view name);
// The ball rolling along a wall has no sound in this game.
inline void IsPlaySoundBallOnTheWall(bool) {}

}  // namespace flipper::SoundManager
