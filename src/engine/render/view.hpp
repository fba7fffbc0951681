#pragma once

#include "engine/core/color.hpp"
#include "engine/core/math.hpp"

namespace engine {

// The light that a view is drawn in. The defaults are a soft studio light from the upper left.
struct Lighting {
  Vec3 direction{-0.36f, 0.56f, -0.746f};  // towards the light
  Color color{0.62f, 0.6f, 0.56f, 1};
  Color ambient{0.5f, 0.5f, 0.55f, 1};
};

// Lit and unlit meshes fade into the colour between two distances from the camera.
struct Fog {
  Color color{1, 1, 1, 0};  // alpha is its greatest strength: 0 for no fog
  float start = 20, end = 60;
};

// What shaders know of the point of view.
struct View {
  Mat4 viewProjection{1};
  Vec3 position{0, 0, -1000};
  Vec3 right{1, 0, 0}, up{0, 1, 0}, forward{0, 0, 1};
  Lighting lighting;
  Fog fog;
  Vec2i targetSize{1};
  bool overlay = false;

  static View From(Vec3 eye, Quat rotation, const Mat4& projection);
  // Looking from `eye` at `target`; the field of view is vertical, in degrees.
  static View Perspective(Vec3 eye, Vec3 target, float fieldOfView, float aspect = 1);
  // Looking along z at the origin, with so much to be seen on either side of it.
  static View Flat(Vec2 halfSize);
};

}  // namespace engine
