/*
 * Loads clips into a table by name and plays loops from it. A loop without a postfix uses one
 * shared source, which AddSources must have made first; a postfix gets a child node with a source
 * of its own, kept in loopObjectsList until it is stopped. A delayed loop is stored, and Update
 * starts it when its time runs out.
 */
#include "shell/sound/clip_player.hpp"

#include "engine/core/log.hpp"
#include "engine/core/time.hpp"
#include "engine/scene/node.hpp"

namespace shell {

namespace {

void Loop(AudioSource& source, const AudioClipPtr& clip) {
  source.clip = clip;
  source.loop = true;
  source.Play();
}

}  // namespace

void ClipPlayer::AddSources() {
  oneShotSoundsSource = node->Add<AudioSource>();
  loopSoundSource = node->Add<AudioSource>();
  sources = {oneShotSoundsSource, loopSoundSource};
}

void ClipPlayer::LoadSounds() {
  // Of two clips with one name, the first loaded stays.
  for (const AudioClipPtr& clip : LoadAudioClips("Sounds")) sounds.emplace(clip->Name(), clip);
  if (sounds.empty()) Log::Warning("Can't find sounds in dir _assets/Resources/Sounds_!");
}

AudioClipPtr ClipPlayer::Find(std::string_view clipName) const {
  if (const auto entry = sounds.find(clipName); entry != sounds.end()) return entry->second;
  Log::Warning("Can't find audioclip with name : {}", clipName);
  return nullptr;
}

bool ClipPlayer::Knows(const AudioClipPtr& clip) const {
  if (!clip) Log::Warning("Audioclip not attached to script");
  return clip && Find(clip->Name());
}

void ClipPlayer::PlayLoopSound(const AudioClipPtr& clip, float delay, const std::string& postfix) {
  if (!Knows(clip)) return;
  if (delay != 0) {
    // Stored for Update to count down; a new delay replaces one that still waits.
    delayedLoopClip = clip;
    delayedLoopPlay = delay;
    canStop = true;
  } else if (postfix.empty()) {
    if (!loopSoundSource->IsPlaying()) Loop(*loopSoundSource, Find(clip->Name()));
  } else if (Handle<AudioSource>& source = loopObjectsList[postfix]; !source) {
    // Reached when the postfix has no living source; a second call while one lives changes
    // nothing.
    source = node->AddChild("LoopSoundObject_" + postfix)->Add<AudioSource>();
    Loop(*source, Find(clip->Name()));
  }
}

void ClipPlayer::Update() {
  if (!canStop || delayedLoopPlay <= 0) return;
  // Clamped so that the last step lands on exactly 0, which the test below needs: 0.05 left and a
  // step of 0.1 give 0.
  delayedLoopPlay = std::max(0.f, delayedLoopPlay - Time::Delta());
  if (delayedLoopPlay == 0) PlayLoopSound(delayedLoopClip);
}

void ClipPlayer::StopLoopSound(const std::string& postfix) {
  if (postfix.empty()) {
    loopSoundSource->Stop();
    loopSoundSource->loop = false;
    loopSoundSource->clip = nullptr;
    StopDelayedSound();
  } else if (const auto entry = loopObjectsList.extract(postfix); entry && entry.mapped()) {
    // The entry has already left the table, so the same postfix can start a new loop.
    entry.mapped()->node->Destroy();
  }
}

void ClipPlayer::StopDelayedSound() {
  delayedLoopClip = nullptr;
  delayedLoopPlay = 0;
  canStop = false;
}

void ClipPlayer::MuteSounds(bool flag) {
  for (const auto& source : sources) source->mute = flag;
}

void ClipPlayer::SetLoopPitch(float value) { loopSoundSource->pitch = value; }

void ClipPlayer::SetLoopVolume(float value) {
  loopSoundSource->volume = value;
  for (const auto& [name, source] : loopObjectsList) {
    // An entry can outlast its source, so an empty handle is passed over.
    if (source) source->volume = value;
  }
}

}  // namespace shell
