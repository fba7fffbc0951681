/*
 * Keeps the list of enabled cameras, builds the view that a camera renders with, and converts
 * points between world, viewport and screen. The conversions rest on HalfSizeAt, half the visible
 * width and height at a distance, so they follow the projection in GetView. Screen versions only
 * scale by PixelSize and hand over to the viewport ones.
 */
#include "engine/render/camera.hpp"

#include <glm/ext/matrix_clip_space.hpp>
#include <stdexcept>

#include "engine/render/graphics.hpp"
#include "engine/render/light.hpp"
#include "engine/render/render_texture.hpp"

namespace engine {
namespace {

std::vector<Handle<Camera>> enabledCameras;

}  // namespace

// This is the live list: enabling or disabling a camera while looping over it can invalidate the
// loop.
const std::vector<Handle<Camera>>& Camera::AllEnabled() {
  std::erase(enabledCameras, Handle<Camera>());
  return enabledCameras;
}

Handle<Camera> Camera::Main() {
  for (const auto& camera : AllEnabled()) {
    if (camera->node->tag == kMainTag) return camera;
  }
  return {};
}

void Camera::OnEnable() { enabledCameras.push_back(this); }
void Camera::OnDisable() { std::erase(enabledCameras, Handle(this)); }

void Camera::SetSky(Color top, Color bottom) {
  clear = Clear::Sky;
  skyColor = top;
  backgroundColor = bottom;
}

Vec2 Camera::PixelSize() const { return targetTexture ? targetTexture->Size() : kScreenSize; }
float Camera::Aspect() const { return PixelSize().x / PixelSize().y; }

Vec2 Camera::HalfSizeAt(float distance) const {
  // With a field of view of 60 at distance 10, half the height is 10 * tan(30°), about 5.77, and
  // an aspect of 0.5625 makes half the width about 3.25. Orthographic sizes ignore the distance.
  return Vec2(Aspect(), 1) * (orthographic ? orthographicSize : distance * std::tan(fieldOfView * kDegToRad / 2));
}

View Camera::GetView() const {
  const Vec2 half = HalfSizeAt(nearClip);
  const Mat4 projection = orthographic ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip)
                                       : glm::perspectiveLH_NO(fieldOfView * kDegToRad, Aspect(), nearClip, farClip);
  View view = View::From(node->Position(), node->Rotation(), projection);
  view.lighting = Light::For(view, cullingMask);
  view.fog = fog;
  view.targetSize = PixelSize();
  return view;
}

Vec3 Camera::WorldToViewportPoint(Vec3 point) const {
  const Vec3 local = node->InverseTransformDirection(point - node->Position());
  const Vec2 half = HalfSizeAt(local.z);
  // In perspective the extent shrinks to zero at the camera's own plane, where the centre is
  // returned instead of dividing by zero. Behind the camera it is negative, which mirrors x and y,
  // so callers must check that z is positive.
  return {half.y == 0 ? Vec2(0.5f) : Vec2(local) / half / 2.f + 0.5f, local.z};
}

Vec3 Camera::ViewportToWorldPoint(Vec3 point) const {
  // Undoes WorldToViewportPoint for the same z: a viewport x of 0.75 becomes 0.5, half way from
  // the centre to the right edge.
  return node->Position() + node->TransformDirection({(Vec2(point) * 2.f - 1.f) * HalfSizeAt(point.z), point.z});
}

Vec3 Camera::WorldToScreenPoint(Vec3 point) const { return WorldToViewportPoint(point) * Vec3(PixelSize(), 1); }
Vec3 Camera::ScreenToWorldPoint(Vec3 point) const { return ViewportToWorldPoint(point / Vec3(PixelSize(), 1)); }

Ray Camera::ViewportPointToRay(Vec2 point) const {
  // Sideways movement per unit forward; orthographic rays are parallel and differ only in origin.
  const Vec2 slope = orthographic ? Vec2(0) : (point * 2.f - 1.f) * HalfSizeAt(1);
  return {ViewportToWorldPoint({point, nearClip}), node->TransformDirection(Normalized(Vec3(slope, 1)))};
}

Ray Camera::ScreenPointToRay(Vec2 point) const { return ViewportPointToRay(point / PixelSize()); }

Vec3 Camera::ScreenToPlane(Vec2 point, float z) const {
  const Ray ray = ScreenPointToRay(point);
  // A ray that runs along the plane gives no usable crossing, so its origin's x and y stand in.
  const bool isParallel = std::abs(ray.direction.z) < 1e-6f;
  return {Vec2(isParallel ? ray.origin : ray.At((z - ray.origin.z) / ray.direction.z)), z};
}

void Camera::Render() {
  if (!targetTexture) throw std::logic_error(node->Path() + ": the camera has no texture to draw into");
  Graphics::DrawCamera(*this, *targetTexture);
}

}  // namespace engine
