/*
 * Turns a station's walls, shows or hides them, and knocks them away and takes them back.
 * SetCountWall marks the walls in use by the active flag of their mesh, and WallSetActive reads
 * that flag when it switches the parents on, so the count has to be set first. StartDestoryWalls
 * hands the walls to physics, and ResetWalls undoes that.
 */
#include "minigames/arcade/paint_pop/empty_disk.hpp"

#include "engine/core/random.hpp"
#include "engine/physics3d/rigidbody.hpp"

namespace paint_pop {
namespace {

constexpr Vec3 kKnockForce{100, 150, -70};  // sideways, any share of this either way

}  // namespace

void PaintPop_WallRotation::FullResetRotation() {
  rotateObject->SetRotation(startRotation);
  ResetProgram();
}

void PaintPop_WallRotation::Update() {
  // The step stands on the left of the product, so it turns about the world's axes and not the
  // wall's own.
  if (isRotate) rotateObject->SetRotation(Euler(Advance()) * rotateObject->Rotation());
}

void PaintPop_EmptyDisk::SetCountWall(int count) {
  countWalls = count;
  for (int i = 0; i < std::ssize(walls); ++i) walls[i].justMesh->SetActive(i < count);
}

void PaintPop_EmptyDisk::WallSetActive(bool active) {
  for (const auto& wall : walls) wall.wallParent->SetActive(active && wall.justMesh->IsActiveSelf());
}

void PaintPop_EmptyDisk::StartDestoryWalls() {
  for (const auto& wall : walls) {
    // A kinematic body ignores forces, so this has to go first.
    wall.rb->isKinematic = false;
    wall.rb->AddForce({Random::Range(-kKnockForce.x, kKnockForce.x), kKnockForce.y, kKnockForce.z});
  }
}

void PaintPop_EmptyDisk::ResetWalls() {
  for (const auto& wall : walls) {
    wall.rb->isKinematic = true;
    wall.rb->velocity = wall.rb->angularVelocity = {};
    wall.justMesh->SetLocalPosition({});
    wall.justMesh->SetLocalRotation({});
  }
}

std::vector<Handle<PaintPop_WallRotation>> PaintPop_EmptyDisk::GetAllWallsRotation() const {
  std::vector<Handle<PaintPop_WallRotation>> rotations;
  for (const auto& wall : walls) rotations.push_back(wall.wallRotation);
  return rotations;
}

}  // namespace paint_pop
