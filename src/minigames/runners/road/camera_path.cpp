/*
 * Interpolates a chase camera's place between stored road points, using z alone to choose the pair
 * and the fraction.
 */
#include "minigames/runners/road/camera_path.hpp"

namespace runners {

using namespace engine;

void CameraPath::AddVector(Vec3 point, int count, float delta) {
  for (int i = 0; i < count; ++i) cameraPositions.push_back(point + kForward * (delta * static_cast<float>(i)));
}

int CameraPath::GetStartIndex(Vec3 position) const {
  for (int i = static_cast<int>(cameraPositions.size()) - 1; i >= 0; --i) {
    if (cameraPositions[static_cast<size_t>(i)].z < position.z) return i;
  }
  return 0;
}

Vec3 CameraPath::GetCameraPosition(Vec3 ballPosition) const {
  const Vec3 followed = ballPosition + offset;
  const int start = GetStartIndex(followed);
  // This also covers an empty path, where start is 0.
  if (start + 1 >= static_cast<int>(cameraPositions.size())) return Vec3(0);
  const Vec3 from = cameraPositions[static_cast<size_t>(start)];
  const Vec3 to = cameraPositions[static_cast<size_t>(start + 1)];
  // Two points at one z (where a road's first point doubles back) give the nearer one.
  const float span = to.z - from.z;
  // From z 0 to 10, a followed z of 4 gives 0.4; a z of -5 before the first point gives -0.5 and
  // extends the line backwards.
  const float t = span != 0 ? (followed.z - from.z) / span : 0;
  return from + (to - from) * t;
}

}  // namespace runners
