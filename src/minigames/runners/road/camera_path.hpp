#pragma once

#include <vector>

#include "engine/core/math.hpp"

namespace runners {

using engine::Vec3;

// Where a runner's chase camera stands: points laid along the road as it is built, in road order, between which the
// camera slides by its z.
class CameraPath {
 public:
  Vec3 offset{0};  // added to the point followed

  // `count` points from `point`, `delta` apart along the world's z.
  void AddVector(Vec3 point, int count, float delta);
  // The last point, counting back, that lies behind `position`; 0 when none does.
  int GetStartIndex(Vec3 position) const;
  // Between the point behind and the next, by z and unclamped; zero past the last point.
  Vec3 GetCameraPosition(Vec3 ballPosition) const;
  void Clear() { cameraPositions.clear(); }

  std::vector<Vec3> cameraPositions;
};

}  // namespace runners
