/*
 * Finds the node under the pointer and tells its listeners what the pointer does there. The router
 * asks the cameras from the highest order down, compares the result with the node hovered before,
 * sends exit and enter, and then either drag or click, up and down. Constructing a listener puts
 * the router in use, and a shared count lets it skip the search while no listener exists.
 */
#include "engine/physics/mouse_listener.hpp"

#include <algorithm>

#include "engine/input/input.hpp"
#include "engine/physics/tell_listeners.hpp"
#include "engine/physics2d/physics2d.hpp"
#include "engine/physics3d/physics.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/system.hpp"
#include "engine/ui/ui_input.hpp"

namespace engine {
namespace {

int listenerCount = 0;

// The collider's node if it listens, else its body's if that does, else none.
template <class AnyCollider>
Handle<Node> ListenerOf(const Handle<AnyCollider>& collider) {
  const auto listens = [](Handle<Node> node) { return static_cast<bool>(node->Get<MouseListener>()); };
  if (listens(collider->node)) return collider->node;
  const auto body = collider->AttachedBody();
  return body && listens(body->node) ? body->node : nullptr;
}

// A 3D solid hides what is behind it. Triggers and 2D colliders count only if they listen.
Handle<Node> NodeSeenBy(const Camera& camera, Vec2 screenPoint) {
  const Ray ray = camera.ScreenPointToRay(screenPoint);
  const uint32_t mask = camera.cullingMask & kDefaultRaycastLayers;
  Handle<Node> nearest;
  float distance = camera.farClip;
  // Stops at the first hit that counts, so the hits have to come nearest first.
  for (const RaycastHit& hit : Physics::RaycastAll(ray, distance, mask)) {
    const Handle<Node> listener = ListenerOf(hit.collider);
    if (!listener && hit.collider->isTrigger) continue;
    nearest = listener ? listener : hit.collider->node;
    distance = hit.distance;
    break;
  }
  for (const auto& collider : Physics2D::CollidersUnder(ray, mask)) {
    // The ray meets the plane of the node's z here: from z -10 with direction z 1, a node at z 0
    // gives 10. That is compared with the 3D hit's distance, and a tie leaves the earlier find in
    // place.
    const float along = (collider->node->Position().z - ray.origin.z) / ray.direction.z;
    const Handle<Node> listener = ListenerOf(collider);
    if (listener && along < distance) nearest = listener, distance = along;
  }
  return nearest;
}

Handle<Node> NodeUnderPointer() {
  if (Input::IsBlocked() || UIInput::IsPointerOver()) return {};
  std::vector<Handle<Camera>> cameras = Camera::AllEnabled();
  std::ranges::stable_sort(cameras, {}, [](const auto& camera) { return camera->order; });
  // Reversing the stable sort also reverses ties, so of two cameras with equal order the later one
  // in the list is asked first.
  std::ranges::reverse(cameras);
  for (const auto& camera : cameras) {
    if (camera->targetTexture) continue;
    if (const Handle<Node> node = NodeSeenBy(*camera, Input::PointerPosition())) return node;
    // A camera that clears to a colour or the sky covers what lower ones drew, so the search ends
    // even if it showed nothing.
    if (camera->clear == Camera::Clear::Color || camera->clear == Camera::Clear::Sky) break;
  }
  return {};
}

void Tell(Handle<Node> node, void (MouseListener::*notice)()) {
  TellListeners<MouseListener>(node, [&](MouseListener& listener) { (listener.*notice)(); });
}

class MouseRouter : public System {
  // After the widgets have had their turn.
  int Order() const override { return 100; }

  void Pointer() override {
    if (listenerCount == 0) return;
    const Handle<Node> under = NodeUnderPointer();
    if (under != hovered_) {
      Tell(std::exchange(hovered_, under), &MouseListener::OnMouseExit);
      Tell(under, &MouseListener::OnMouseEnter);
    }
    if (Input::PointerHeld() && !Input::PointerPressed()) return Tell(pressed_, &MouseListener::OnMouseDrag);

    // Without a new press this empties pressed_, so later idle frames have nobody to notify.
    const Handle<Node> released = std::exchange(pressed_, Input::PointerPressed() ? under : nullptr);
    const bool isLifted =
        std::ranges::any_of(Input::Fingers(), [](const Finger& f) { return f.phase == FingerPhase::Ended; });
    // A cancelled press has no ended finger, so it gets OnMouseUp without a click.
    if (isLifted && released == under) Tell(released, &MouseListener::OnMouseClick);
    Tell(released, &MouseListener::OnMouseUp);
    Tell(pressed_, &MouseListener::OnMouseDown);
  }

  Handle<Node> hovered_, pressed_;
};

}  // namespace

MouseListener::MouseListener() {
  ++listenerCount;
  System::Use<MouseRouter>();
}

MouseListener::~MouseListener() { --listenerCount; }

}  // namespace engine
