#pragma once

#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "toys/ice_stretch_fluid/stretch/rig/target_for_bones.hpp"

namespace VudurizavOzivuz::Containers {

struct BoneTransformerData {
  Vec3 hintPosition;
  bool useSpecialHint = false;
};

struct CharacterSoundData {
  std::vector<AudioClipPtr> pullSounds;  // at least one
  AudioClipPtr backSound;
};

struct CharacterData {
  CharacterSoundData characterSoundData;
};

// On the root of each model.
class ModelSettingsContainer : public Component {
 public:
  // An entry for each limb, in the same order in both.
  std::vector<TargetForBonesData> targetForBonesData;
  std::vector<BoneTransformerData> boneTransformerData;
  Handle<CharacterRig> characterRig;
  CharacterData characterData;
  bool IsInstantiated = false;  // it has been shown, and has its movers
};

}  // namespace VudurizavOzivuz::Containers
