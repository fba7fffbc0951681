/*
 * Fits a ready-made chain of joints to a model's limb bones, then each frame lays those bones back
 * on the chain. Prepare comes first, as it finds the bones that Init needs; Init then links the
 * limb's mover to its target and lets LateUpdate run. Beyond the chain's reach the bones leave it
 * and spread out towards the target, which makes the limb stretch.
 */
#include "toys/ice_stretch_fluid/stretch/rig/character_rig.hpp"

#include "toys/ice_stretch_fluid/stretch/rig/model_settings_container.hpp"
#include "toys/ice_stretch_fluid/stretch/rig/target_mover.hpp"

namespace VudurizavOzivuz::BoneMoving {
namespace {

constexpr float kTargetOffset = 0.1f;
// At full stretch: how far the root bone goes towards the middle joint, and the tip bone towards the target.
constexpr float kRootShare = 0.2f;
constexpr float kTipShare = 0.8f;

void Place(Node& node, Vec3 position, Quat rotation) {
  node.SetPosition(position);
  node.SetRotation(rotation);
}

}  // namespace

void TwoBoneTransformer::PrepareBones(Handle<ModelSettingsContainer> selectedCharacter) {
  modelSettingsContainer = selectedCharacter;
  rootScalingPoint = selectedCharacter->node->Find(nameOfRoot);
  midScalingPoint = selectedCharacter->node->Find(nameOfMid);
  tipScalingPoint = selectedCharacter->node->Find(nameOfTip);
  target->node->SetPosition(tipScalingPoint->Position() - kForward * kTargetOffset);
  Place(*root, rootScalingPoint->Position(), rootScalingPoint->Rotation());
  Place(*mid, midScalingPoint->Position(), midScalingPoint->Rotation());
  Place(*tip, tipScalingPoint->Position(), tipScalingPoint->Rotation());
}

void TwoBoneTransformer::OnCreate() {
  hintBaseLocalPosition = hint->LocalPosition();
  startPosition = node->Position();
}

void TwoBoneTransformer::Init(Handle<ModelSettingsContainer> model) {
  // This still uses the bone that PrepareBones found, so that must have run. A model shown before
  // already has its mover, and gets no second one.
  const auto mover = model->IsInstantiated ? midScalingPoint->Get<TargetMover>() : midScalingPoint->Add<TargetMover>();
  midScalingPoint = model->node->Find(nameOfMid);
  tipScalingPoint = model->node->Find(nameOfTip);
  for (size_t i = 0; i < model->targetForBonesData.size(); ++i) {
    // Limb data is matched by the target's name, and the index found also picks the hint's entry;
    // at() throws if that list is shorter.
    if (model->targetForBonesData[i].targetName != target->node->name) continue;
    target->Init(model->targetForBonesData[i], rootScalingPoint);
    if (const BoneTransformerData& limb = model->boneTransformerData.at(i); limb.useSpecialHint) {
      // The special hint is a world position for the rig's first place, so it is shifted by as
      // much as the rig has moved since.
      hint->SetPosition(limb.hintPosition + node->Position() - startPosition);
    } else {
      hint->SetLocalPosition(hintBaseLocalPosition);
    }
  }
  mover->Init(target);
  isUpdating = true;
}

float TwoBoneTransformer::TransitionDelta() const {
  // With the default distances, a target 1.95 from the chain's tip gives 0.5.
  return InverseLerp(minDistanceToScale, maxDistanceToScale, Distance(target->node->Position(), tip->Position()));
}

void TwoBoneTransformer::LateUpdate() {
  if (!isUpdating) return;
  const float delta = TransitionDelta();
  // At a delta of 0.5 the tip bone goes 0.4 of the way to the target, and the root bone 0.1 of the
  // way to the middle joint.
  const Vec3 end = Lerp(tip->Position(), target->node->Position(), delta * kTipShare);
  Place(*rootScalingPoint, Lerp(root->Position(), mid->Position(), delta * kRootShare), root->Rotation());
  Place(*tipScalingPoint, end, Euler(mid->EulerAngles() + tipAddingRotation));
  // The middle bone nears the midpoint of root and stretched tip, so the limb straightens as it
  // lengthens.
  Place(*midScalingPoint, Lerp(mid->Position(), (root->Position() + end) / 2.f, delta), mid->Rotation());
}

void CharacterRig::Prepare() {
  modelSettingsContainer->characterRig = this;
  for (const auto& limb : twoBoneTransformers) limb->PrepareBones(modelSettingsContainer);
}

void CharacterRig::ResetTargetPositions() {
  for (const auto& limb : twoBoneTransformers) limb->Target()->ResetLocalPosition();
}

}  // namespace VudurizavOzivuz::BoneMoving
