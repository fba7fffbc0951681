/*
 * Starts, stops and chooses among audio sources, without any state of its own. The PlayAnyFree and
 * PlayRandom overloads pick through FirstFree or Draw and pass the result to Play, which ignores a
 * null handle, so a pick may come back empty.
 */
#include "shell/sound/sounds_controller.hpp"

#include "engine/core/random.hpp"
#include "engine/scene/node.hpp"

namespace SoundsController_Zr {

void SoundsController::Play(Handle<AudioSource> source, bool) {
  if (source) source->Play();
}

void SoundsController::Play(Handle<AudioSource> source, Vec3 globalPos) {
  if (source) source->node->SetPosition(globalPos);
  Play(source);
}

void SoundsController::Stop(Handle<AudioSource> source) {
  if (source) source->Stop();
}

void SoundsController::PlayAnyFree(const Sources& sources) { Play(FirstFree(sources)); }

void SoundsController::PlayAnyFree(const Sources& sources, Vec3 globalPos) { Play(FirstFree(sources), globalPos); }

void SoundsController::PlayRandom(const Sources& sources, bool isStopOther, bool) { Play(Draw(sources, isStopOther)); }

void SoundsController::PlayRandom(const Sources& sources, bool isStopOther, Vec3 globalPos) {
  Play(Draw(sources, isStopOther), globalPos);
}

Handle<AudioSource> SoundsController::FirstFree(const Sources& sources) {
  for (const auto& source : sources) {
    if (source && !source->IsPlaying()) return source;
  }
  // When all are busy the request is dropped; none is cut off to make room.
  return {};
}

Handle<AudioSource> SoundsController::Draw(const Sources& sources, bool isStopOther) {
  // Stopping comes before the draw, so the source that is picked is stopped too.
  if (isStopOther) {
    for (const auto& source : sources) Stop(source);
  }
  // An absent entry can be drawn as well, and then nothing plays.
  return sources.empty() ? nullptr : Random::Pick(sources);
}

}  // namespace SoundsController_Zr
