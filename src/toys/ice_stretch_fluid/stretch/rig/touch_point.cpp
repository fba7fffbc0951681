/*
 * Turns a touch into a world point: the depth given to the camera is the node's z less the
 * camera's z, which suits a camera looking along z.
 */
#include "toys/ice_stretch_fluid/stretch/rig/touch_point.hpp"

#include "engine/render/camera.hpp"
#include "toys/ice_stretch_fluid/stretch/rig/character_selector.hpp"

namespace VudurizavOzivuz::Utilities {

Handle<Camera> GameCamera() { return CharacterSelector::Instance ? CharacterSelector::Instance->gameCamera : nullptr; }

Vec3 TouchInWorld(const Camera& camera, Vec2 screenPoint, const Node& atDepthOf) {
  return camera.ScreenToWorldPoint({screenPoint, atDepthOf.Position().z - camera.node->Position().z});
}

}  // namespace VudurizavOzivuz::Utilities
