#pragma once

#include "toys/ice_stretch_fluid/stretch/rig/fwd.hpp"

namespace VudurizavOzivuz::Utilities {

// The selector's camera; absent without a selector.
Handle<Camera> GameCamera();

// The world point under a point of the screen, as far from the camera as `atDepthOf` is.
Vec3 TouchInWorld(const Camera& camera, Vec2 screenPoint, const Node& atDepthOf);

}  // namespace VudurizavOzivuz::Utilities
