/*
 * Moves nodes frame by frame or through tweens; SetRotation also hands its rotation to a material
 * as a matrix.
 */
#include "shell/scripts/motions.hpp"

#include "engine/core/time.hpp"
#include "engine/render/material.hpp"

namespace shell {

void SetRotation::Update() {
  node->Rotate(speed * vectorRotate);
  if (mat) mat->SetMatrix("_Rotation", Compose({}, node->Rotation(), Vec3(1)));
}

void AnimateScale::Update() {
  const float t = Time::Now();
  // Each axis sways around scaleFactor at its own rate, x by at most 1/15.
  node->SetLocalScale(scaleFactor + Vec3(std::sin(5 * t) / 15, std::sin(4 * t) / 20, std::sin(3 * t) / 15));
}

void TweenAnimation::PlayTapForward() {
  tPosition->Restart();
  tScale->ResetToBeginning();
}

}  // namespace shell
