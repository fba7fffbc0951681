/*
 * Turns events from the limbs' targets and from the head's rotator into three sounds: pull, move
 * back and head turn. OnCreate takes up the character already selected, then listens for later
 * choices, and SetCharacter and SetHeadRortator carry the subscriptions over to the new objects. A
 * flag for each sound makes its start and end handlers safe to call again and again, which the
 * senders do.
 */
#include "toys/ice_stretch_fluid/stretch/rig/audio_activator.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/core/random.hpp"
#include "toys/ice_stretch_fluid/stretch/rig/character_rig.hpp"
#include "toys/ice_stretch_fluid/stretch/rig/character_selector.hpp"
#include "toys/ice_stretch_fluid/stretch/rig/head.hpp"

namespace VudurizavOzivuz::Controllers {

void AudioActivator::OnCreate() {
  SetCharacter(characterSelector->SelectedCharacter());
  characterSelector->OnCharacterSelect.Add(this, &AudioActivator::SetCharacter);
  // The selector sets this bone only while it readies a head, so it can still be null here;
  // SetHeadRortator needs a real one.
  if (characterSelector->rotatorConnectedBone) SetHeadRortator(characterSelector->rotatorConnectedBone);
  characterSelector->OnHeadRoratorSelect.Add(this, &AudioActivator::SetHeadRortator);
  headRotatingAudioSource->clip = turnHeadSound;
}

void AudioActivator::SetCharacter(Handle<ModelSettingsContainer> model) {
  // The exchange empties the member, so the loop below fills a fresh list.
  for (const auto& limb : std::exchange(targetForBonesList, {})) {
    limb->OnEndDragSound.RemoveAll(this);
    limb->OnStartDragSound.RemoveAll(this);
    limb->OnEndMoveBack.RemoveAll(this);
    limb->OnStartMoveBack.RemoveAll(this);
  }
  // The old limbs can no longer report an end, so whatever they started is stopped here.
  EndDragSound();
  EndMoveBack();

  for (const auto& transformer : model->characterRig->TwoBoneTransformers()) {
    const Handle<TargetForBones> limb = targetForBonesList.emplace_back(transformer->Target());
    limb->OnEndDragSound.Add(this, &AudioActivator::EndDragSound);
    limb->OnStartDragSound.Add(this, &AudioActivator::StartDragSound);
    limb->OnEndMoveBack.Add(this, &AudioActivator::EndMoveBack);
    limb->OnStartMoveBack.Add(this, &AudioActivator::StartMoveBack);
  }
  characterSoundData = model->characterData.characterSoundData;
}

void AudioActivator::SetHeadRortator(Handle<RotatorConnectedBone> rotator) {
  // The selector sends the rotator on each load, perhaps the same one again; removing first keeps
  // its handlers from being added twice.
  if (headRortator) {
    headRortator->OnEndRotate.RemoveAll(this);
    headRortator->OnStartRotate.RemoveAll(this);
  }
  headRortator = rotator;
  rotator->OnEndRotate.Add(this, &AudioActivator::EndRotateSound);
  rotator->OnStartRotate.Add(this, &AudioActivator::StartRotateSound);
}

AudioClipPtr AudioActivator::GetRandomPullClipFromData(const CharacterSoundData& data) {
  return Random::Pick(data.pullSounds);
}

void AudioActivator::StartDragSound() {
  // A moving finger reports a start in frame after frame; only the first picks a clip, so a pull
  // keeps one sound.
  if (std::exchange(isDragging, true)) return;
  dragAudioSource->clip = GetRandomPullClipFromData(characterSoundData);
  dragAudioSource->Play();
}

void AudioActivator::EndDragSound() {
  if (std::exchange(isDragging, false)) dragAudioSource->Stop();
}

void AudioActivator::StartMoveBack() {
  if (std::exchange(isMovingBack, true)) return;
  moveBackAudioSource->clip = characterSoundData.backSound;
  moveBackAudioSource->Play();
}

void AudioActivator::EndMoveBack() {
  if (std::exchange(isMovingBack, false)) moveBackAudioSource->Stop();
}

void AudioActivator::StartRotateSound() {
  if (!std::exchange(isHeadRotating, true)) headRotatingAudioSource->Play();
}

void AudioActivator::EndRotateSound() {
  if (std::exchange(isHeadRotating, false)) headRotatingAudioSource->Stop();
}

}  // namespace VudurizavOzivuz::Controllers
