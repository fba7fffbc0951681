#pragma once

#include "engine/render/camera.hpp"
#include "engine/render/light.hpp"
#include "look/palette.hpp"

namespace look {

struct StageView {
  Handle<Camera> camera;  // drawn over the hub's; it is not the main camera
  Handle<Light> light;    // from over the camera's left shoulder; it does not follow the camera
};

// A camera at `eye` that looks at `target`, with a gradient sky and a sun.
StageView Stage(Handle<Node> parent, Vec3 eye, Vec3 target, Sky sky = kDaySky, float fieldOfView = 50);
// The same for a 2D game in the plane z = 0, which shows `halfHeight` units above and below the origin.
StageView FlatStage(Handle<Node> parent, float halfHeight, Sky sky = kCandySky);

// New materials: shiny plastic for pieces, and a chalky one for floors and walls.
MaterialPtr Toy(Color color);
MaterialPtr Matte(Color color);

}  // namespace look
