#pragma once

#include <vector>

#include "engine/audio/audio_source.hpp"
#include "engine/core/math.hpp"

namespace SoundsController_Zr {

using namespace engine;

// A base for a game's own set of sound sources. An absent source is skipped; a position moves the source there first.
class SoundsController : public Component {
 public:
  using Sources = std::vector<Handle<AudioSource>>;

  virtual void Init() {}

  static void Play(Handle<AudioSource> source, bool isMusic = false);
  static void Play(Handle<AudioSource> source, Vec3 globalPos);
  static void Stop(Handle<AudioSource> source);
  // The first that is not playing.
  static void PlayAnyFree(const Sources& sources);
  static void PlayAnyFree(const Sources& sources, Vec3 globalPos);
  static void PlayRandom(const Sources& sources, bool isStopOther, bool isMusic = false);
  static void PlayRandom(const Sources& sources, bool isStopOther, Vec3 globalPos);

 private:
  static Handle<AudioSource> FirstFree(const Sources& sources);
  static Handle<AudioSource> Draw(const Sources& sources, bool isStopOther);
};

}  // namespace SoundsController_Zr
