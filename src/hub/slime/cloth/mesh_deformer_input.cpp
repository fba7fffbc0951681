/*
 * Casts a ray from the main camera through each finger, up to maxTouches, and hands the point it
 * hits to the deformer. A finger that hits nothing presses nothing.
 */
#include "hub/slime/cloth/mesh_deformer_input.hpp"

#include "engine/core/time.hpp"
#include "engine/input/input.hpp"
#include "engine/physics3d/physics.hpp"
#include "engine/render/camera.hpp"
#include "engine/window/device.hpp"
#include "hub/slime/cloth/mesh_deformer.hpp"

namespace Zib {

void MeshDeformerInput::Start() {
  Time::SetScale(1);
  Device::KeepScreenAwake(true);
}

void MeshDeformerInput::TouchInput() {
  const std::vector<Finger>& fingers = Input::Fingers();
  for (int i = 0; i < std::ssize(fingers) && i < maxTouches; ++i) ApplyForceToPoint(fingers[i].position, fingers[i].id);
}

void MeshDeformerInput::HandleInput() { ApplyForceToPoint(Input::PointerPosition(), 0); }

void MeshDeformerInput::ApplyForceToPoint(Vec2 screenPoint, int finger) {
  if (const RaycastHit hit = Physics::Raycast(Camera::Main()->ScreenPointToRay(screenPoint))) {
    // SetSettings overwrites the offset with the preset's. At -2 the point lies 2 units below the
    // hit, and so sets how deep the vertices sink.
    MeshDeformer::Instance->AddDeformingForce(hit.point + kUp * forceOffset, force, finger);
  }
}

}  // namespace Zib
