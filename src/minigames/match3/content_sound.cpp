/*
 * Looks up a piece's sounds and buzzes by name and sets them off. Play passes the session check,
 * finds the clip, sends it to the audio assistant, then hands the same name to the vibration list.
 */
#include "minigames/match3/content_sound.hpp"

#include <algorithm>

#include "engine/core/log.hpp"
#include "engine/core/time.hpp"
#include "shell/sound/sound_player.hpp"
#include "shell/vibration/vibration.hpp"
#include "shell/vibration/vibration_controller.hpp"

namespace match3 {

namespace {
// Two entries of one name are a fault in the list: the first stands.
template <class Map, class Value>
void Add(Map& map, const std::string& name, Value value) {
  if (!map.emplace(name, std::move(value)).second) engine::Log::Error("Two entries named \"{}\"", name);
}
}  // namespace

ContentVibration::ContentVibration(const std::vector<VibroClip>& clips) {
  for (const VibroClip& clip : clips) Add(clips_, clip.name, clip.duration);
}

int64_t ContentVibration::Duration(std::string_view name) const {
  const auto it = clips_.find(name);
  // Zero stands for an unlisted name, and Shot makes no buzz for it.
  return it == clips_.end() ? 0 : it->second;
}

void ContentVibration::Shot(std::string_view name) const {
  const int64_t duration = Duration(name);
  if (duration <= 0 || !shell::VibrationController::IsVibrationOn()) return;
  shell::Vibration::Vibrate(duration, shell::VibrateAmplitude::Short);
}

ContentSound::ContentSound(const std::vector<Sound>& clips, bool onlyDuringSession, const ContentVibration* vibration)
    : onlyDuringSession(onlyDuringSession), vibration(vibration) {
  for (const Sound& sound : clips) Add(clips_, sound.name, sound.clip);
}

bool ContentSound::Play(std::string_view name, float volume) const {
  // An unset isSessionPlaying counts as no session; it is tested first because calling an empty
  // std::function throws.
  if (onlyDuringSession && !(isSessionPlaying && isSessionPlaying())) return false;
  const auto it = clips_.find(name);
  if (it == clips_.end()) return false;
  AudioAssistant::Shot(it->second, volume);
  // Reached only when the name has a sound, so one listed for vibration alone does not buzz from
  // here. The pointer is not owned and must outlive this object's use of it.
  if (vibration) vibration->Shot(name);
  return true;
}

}  // namespace match3
