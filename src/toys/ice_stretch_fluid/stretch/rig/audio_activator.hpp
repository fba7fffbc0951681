#pragma once

#include "toys/ice_stretch_fluid/stretch/rig/model_settings_container.hpp"

namespace VudurizavOzivuz::Controllers {

// Plays the shown character's sounds. Its limbs share them: the first to start one starts it, the first to end it
// stops it.
class AudioActivator : public Component {
 public:
  Handle<CharacterSelector> characterSelector;
  AudioClipPtr turnHeadSound;
  Handle<AudioSource> dragAudioSource, moveBackAudioSource, headRotatingAudioSource;

  static AudioClipPtr GetRandomPullClipFromData(const CharacterSoundData& data);

  void StartDragSound();
  void EndDragSound();
  void StartMoveBack();
  void EndMoveBack();
  void StartRotateSound();
  void EndRotateSound();

  void OnCreate() override;

 private:
  void SetCharacter(Handle<ModelSettingsContainer> model);
  void SetHeadRortator(Handle<RotatorConnectedBone> rotator);

  bool isDragging = false, isHeadRotating = false, isMovingBack = false;
  CharacterSoundData characterSoundData;
  Handle<RotatorConnectedBone> headRortator;
  std::vector<Handle<TargetForBones>> targetForBonesList;
};

}  // namespace VudurizavOzivuz::Controllers
