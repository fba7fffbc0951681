/*
 * Swings, recolours and throws a single slice of a ring. A throw hands the slice over from its
 * swing to the physics, while a new tween shrinks it over its block's timeDestroy. A second chance
 * instead turns a deadly slice into plain floor where it lies.
 */
#include "minigames/arcade/helix/helix_part.hpp"

#include "engine/core/random.hpp"
#include "engine/physics3d/physics.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/tween/sequence.hpp"
#include "engine/tween/tweens.hpp"
#include "minigames/arcade/helix/block_generator.hpp"
#include "minigames/arcade/helix/colors_settings.hpp"
#include "minigames/arcade/helix/helix_block.hpp"

namespace helix {
namespace {

constexpr float kSwingTimeSpread = 0.2f;
constexpr float kThrowTorque = 10;

}  // namespace

void HelixPart::ActivateRotation() {
  const Vec3 middle = node->LocalEulerAngles();
  // Half the swing lies on each side of the current angle, so the slice must already be turned to
  // its place: 110 degrees run from +55 to -55.
  tweenRot->from = middle + kUp * (rotateAngle / 2);
  tweenRot->to = middle - kUp * (rotateAngle / 2);
  // This scales the stored duration, so a second call would compound the spread. 1.5 seconds
  // become 1.2 to 1.8.
  tweenRot->duration *= 1 + Random::Range(-kSwingTimeSpread, kSwingTimeSpread);
  tweenRot->Restart();
}

void HelixPart::ChangeColor(Color color) { mr->OwnMaterial()->SetColor(color); }

void HelixPart::ThrowPart(bool isImmortalDestroy) {
  rb->isKinematic = false;
  mc->SetEnabled(false);
  Vec3 force;
  for (int axis = 0; axis < 3; ++axis) force[axis] = Random::Range(vecForceMin[axis], vecForceMax[axis]);
  rb->AddRelativeForce(force);
  rb->AddRelativeTorque(Random::OnUnitSphere() * kThrowTorque);
  if (isImmortalDestroy) {
    // Read before the material is replaced, or the ring's own colour would be lost.
    const Color color = mr->SharedMaterial()->GetColor();
    mr->SetMaterial(ColorsSettings::Instance->basicTransparentMaterial);
    ChangeColor(color.WithAlpha(destroyAlpha));
  }
  // A swing left running would keep writing the rotation against the physics.
  tweenRot->SetEnabled(false);
  // It dwindles, so that it neither hides the ball for long nor vanishes at a stroke.
  Animate(ScaleTo(node, 0.05f, parentBlock->timeDestroy, Ease::InQuad));
}

void HelixPart::SecondChanceWasActivated() {
  mr->SetMaterial(BlockGenerator::Instance->Properties(TypePart::Basic).material);
  isDeath = false;
}

}  // namespace helix
