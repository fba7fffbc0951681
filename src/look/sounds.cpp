/*
 * Hands clip names to a single player, which a later SetSoundPlayer replaces, and drops them while
 * there is none.
 */
#include "look/sounds.hpp"

namespace look {
namespace {

std::function<void(const std::string&)> player;

}  // namespace

void SetSoundPlayer(std::function<void(const std::string& clip)> play) { player = std::move(play); }

void PlaySound(const std::string& clip) {
  if (player && !clip.empty()) player(clip);
}

}  // namespace look
