#pragma once

#include "engine/audio/audio_clip.hpp"
#include "engine/scene/component.hpp"

namespace Zib {

using namespace engine;

// Pull pin's sounds, through the shared sound player. Without that it is silent.
class PP_SoundController : public Single<PP_SoundController> {
 public:
  AudioClipPtr looseSound;
  AudioClipPtr pinSound;
  AudioClipPtr fuseSound;
  AudioClipPtr bombExplosionSound;
  AudioClipPtr makeDeadDropSound;
  AudioClipPtr makeInactiveDropSound;

  void PlaySound(const AudioClipPtr& clip) const;
  void PlayLooseSound() const { PlaySound(looseSound); }
  void PlayPinSound() const { PlaySound(pinSound); }
  void PlayExplosionSound() const { PlaySound(bombExplosionSound); }
  void PlayDeadDropSound() const { PlaySound(makeDeadDropSound); }
  void PlayInactiveDropSound() const { PlaySound(makeInactiveDropSound); }
  // A loop is known by its clip's name.
  void PlayLoopSound(const AudioClipPtr& clip) const;
  void StopLoopSound(const AudioClipPtr& clip) const;
};

}  // namespace Zib
