#include "engine/ui/widget.hpp"

namespace engine {

Rect Widget::ScreenRect() const {
  const Rect box = BoxAround(LocalRect(), node->LocalToWorld());
  return Rect::Around(UIToScreen({box.Center(), 0}), box.Size());
}

Vec2 Widget::Fraction(Vec2 screenPoint) const {
  const Rect rect = LocalRect();
  return (LocalPoint(screenPoint) - rect.Min()) / glm::max(rect.Size(), Vec2(1e-3f));
}

Vec2 Widget::LocalPoint(Vec2 screenPoint) const {
  // Only x and y count on the screen, so a node that is flat in z, or turned out of the plane, still works.
  const Mat4& toWorld = node->LocalToWorld();
  const glm::mat2 axes{Vec2(toWorld[0]), Vec2(toWorld[1])};
  if (std::abs(glm::determinant(axes)) < 1e-9f) return Vec2(std::numeric_limits<float>::max());
  return glm::inverse(axes) * (Vec2(ScreenToUI(screenPoint)) - Vec2(toWorld[3]));
}

Rect BoxAround(const Rect& rect, const Mat4& transform) {
  const Vec2 size = glm::abs(Vec2(transform[0]) * rect.width) + glm::abs(Vec2(transform[1]) * rect.height);
  return Rect::Around(transform * Vec4(rect.Center(), 0, 1), size);
}

Rect BoxAround(const Rect& a, const Rect& b) {
  return Rect::FromCorners(glm::min(a.Min(), b.Min()), glm::max(a.Max(), b.Max()));
}

Rect FitInside(const Rect& outer, Vec2 proportions) {
  const Vec2 scales = outer.Size() / glm::max(proportions, Vec2(1e-3f));
  return Rect::Around(outer.Center(), proportions * std::min(scales.x, scales.y));
}

}  // namespace engine
