/*
 * Builds the camera matrix and axes that shaders read, with clip planes that scale with the view.
 */
#include "engine/render/view.hpp"

#include <glm/ext/matrix_clip_space.hpp>

namespace engine {

View View::From(Vec3 eye, Quat rotation, const Mat4& projection) {
  View view;
  // World points are moved by -eye first, then turned by the inverse rotation, and projected last.
  view.viewProjection = projection * glm::mat4_cast(glm::conjugate(rotation)) * Compose(-eye, Quat(), Vec3(1));
  view.position = eye;
  view.right = rotation * kRight;
  view.up = rotation * kUp;
  view.forward = rotation * kForward;
  return view;
}

View View::Perspective(Vec3 eye, Vec3 target, float fieldOfView, float aspect) {
  const float distance = Distance(eye, target);
  return From(eye, LookRotation(target - eye),
              glm::perspectiveLH_NO(fieldOfView * kDegToRad, aspect, distance / 50, distance * 50));
}

View View::Flat(Vec2 halfSize) {
  // For a half size of (3, 2) reach is 12: the eye stands at z = -12 and sees z from -12 to 12.
  const float reach = 4 * std::max(halfSize.x, halfSize.y);
  return From({0, 0, -reach}, Quat(),
              glm::orthoLH_NO(-halfSize.x, halfSize.x, -halfSize.y, halfSize.y, 0.f, 2 * reach));
}

}  // namespace engine
