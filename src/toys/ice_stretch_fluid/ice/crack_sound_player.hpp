#pragma once

#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/core/object_pool.hpp"
#include "engine/core/transient.hpp"
#include "engine/scene/component.hpp"
#include "toys/ice_stretch_fluid/ice/fwd.hpp"

namespace RuzEroded {

// Gives each sound of the ice a source and a pitch of its own. The first one to be created is the one.
class CrackSoundPLayer : public Component {
 public:
  static inline Handle<CrackSoundPLayer> Instance;

  std::vector<AudioClipPtr> cracksAudioClip, iceFreeze;  // the chosen look's replace them
  Handle<AudioSource> audioSource;                       // a template
  SettingsPtr settings;

  void PlayCrack() { PlayOneOf(cracksAudioClip); }
  void PlayFreeze() { PlayOneOf(iceFreeze); }

  void OnCreate() override;

 private:
  void PlayOneOf(const std::vector<AudioClipPtr>& clips);
  Routine Play_Cor(AudioClipPtr clip);

  Transient<ObjectPool<Handle<AudioSource>>> objectPool;
};

}  // namespace RuzEroded
