#pragma once

#include "engine/core/color.hpp"
#include "engine/scene/node.hpp"

namespace engine {

class Batcher;

// Points of a rectangle, for pivots and anchors.
namespace Pivot {
inline constexpr Vec2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1};
inline constexpr Vec2 kLeft{0, 0.5f}, kCenter{0.5f, 0.5f}, kRight{1, 0.5f};
inline constexpr Vec2 kBottomLeft{0, 0}, kBottom{0.5f, 0}, kBottomRight{1, 0};
}  // namespace Pivot

// A rectangle on a node below a UIRoot, in pixels of the 720 x 1280 screen. A plain one draws nothing, and serves as an
// area to press, to clip by or to anchor to. Any field may be changed at any time.
class Widget : public Component {
 public:
  Vec2 size{100, 100};
  Vec2 pivot = Pivot::kCenter;  // the point of the rectangle that lies on the node
  Color color;                  // of this widget alone; a clear one still takes the pointer
  float alpha = 1;              // fades the node's children too; at 0 none of them takes the pointer
  int depth = 0;                // higher is drawn later; equals are drawn in tree order
  bool clipsChildren = false;

  // A widget takes the pointer when its node has a PointerHandler, such as a Button, or when it is told to here.
  bool takesPointer = false;
  bool ignoresPointer = false;  // overrides both
  float pointerMargin = 0;      // makes a small control easier to hit

  // In the node's own space.
  virtual Rect LocalRect() const { return RectOfSize(size); }
  // The upright box around it, in the screen whose origin is bottom left.
  Rect ScreenRect() const;
  // A screen point in the node's own space; far away when the node has no size.
  Vec2 LocalPoint(Vec2 screenPoint) const;
  // Where a screen point lies in the rectangle: (0, 0) at its bottom left, (1, 1) at its top right.
  Vec2 Fraction(Vec2 screenPoint) const;

  virtual void Paint(Batcher&) {}

 protected:
  Rect RectOfSize(Vec2 extent) const { return Rect::FromCorners(-pivot * extent, (1.f - pivot) * extent); }
};

// Below a UIRoot a node's world position is its place on the screen, counted from the centre.
inline Vec3 ScreenToUI(Vec2 screenPoint) { return {screenPoint - kScreenSize / 2.f, 0}; }
inline Vec2 UIToScreen(Vec3 position) { return Vec2(position) + kScreenSize / 2.f; }

// The upright box around a transformed rectangle.
Rect BoxAround(const Rect& rect, const Mat4& transform);
Rect BoxAround(const Rect& a, const Rect& b);
// The largest rectangle of those proportions in the middle of `outer`.
Rect FitInside(const Rect& outer, Vec2 proportions);

}  // namespace engine
