#pragma once

#include <string>
#include <vector>

#include "toys/ice_stretch_fluid/stretch/rig/fwd.hpp"

namespace VudurizavOzivuz::BoneMoving {

// Lays a limb's three bones on its solved chain, and pulls them apart when the target is out of the chain's reach.
class TwoBoneTransformer : public Component {
 public:
  Handle<Node> root, mid, tip, hint;  // the rig's chain
  Handle<TargetForBones> target;
  std::string nameOfRoot, nameOfMid, nameOfTip;
  Handle<Node> rootScalingPoint, midScalingPoint, tipScalingPoint;  // the model's bones of those names
  Vec3 tipAddingRotation;
  float minDistanceToScale = 1.9f;
  float maxDistanceToScale = 2;
  Handle<ModelSettingsContainer> modelSettingsContainer;

  // Finds the model's bones, and puts the chain and the target on them. Before anything is created.
  void PrepareBones(Handle<ModelSettingsContainer> selectedCharacter);
  void Init(Handle<ModelSettingsContainer> selectedCharacter);
  Handle<TargetForBones> Target() const { return target; }
  // 0 while the target is about within reach, 1 at full stretch.
  float TransitionDelta() const;

  void OnCreate() override;
  void LateUpdate() override;

 private:
  Vec3 hintBaseLocalPosition, startPosition;
  bool isUpdating = false;
};

class CharacterRig : public Component {
 public:
  Handle<ModelSettingsContainer> modelSettingsContainer;
  std::vector<Handle<TwoBoneTransformer>> twoBoneTransformers;

  // Fits the rig to its model, and tells the model so.
  void Prepare();
  void ResetTargetPositions();
  const std::vector<Handle<TwoBoneTransformer>>& TwoBoneTransformers() const { return twoBoneTransformers; }
};

}  // namespace VudurizavOzivuz::BoneMoving
