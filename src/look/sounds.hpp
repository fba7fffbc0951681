#pragma once

#include <functional>
#include <string>

namespace look {

// The kit lies below the sound service, which plugs itself in here. Until it does, the kit is silent.
void SetSoundPlayer(std::function<void(const std::string& clip)> play);

// By its name in "Sounds". An empty name is silence.
void PlaySound(const std::string& clip);

}  // namespace look
