/*
 * Derives a node's place and its widget's size from the parent's rectangle. Apply adds the extra
 * size and the position to the span between the anchors; the offsets express the same two values
 * as corners. Span computes an anchored parent's size itself, so it need not wait for that
 * parent's Apply.
 */
#include "engine/ui/anchor.hpp"

namespace engine {

// The rectangle between the anchors, in the parent's space.
Rect Anchor::Span() const {
  Rect outer = Rect::Around(Vec2(0), kScreenSize);
  if (const Handle<Node> parent = node->Parent()) {
    if (const auto above = parent->Get<Anchor>()) {
      const Vec2 size = above->Span().Size() + above->ExtraSize();
      // Puts the origin at the parent's pivot: a 100 by 40 parent with its pivot at the bottom
      // left has its centre at (50, 20).
      outer = Rect::Around((Pivot::kCenter - above->OwnPivot()) * size, size);
    } else if (const auto widget = parent->Get<Widget>()) {
      outer = widget->LocalRect();
    }
  }
  return Rect::FromCorners(outer.Min() + anchorMin * outer.Size(), outer.Min() + anchorMax * outer.Size());
}

Vec2 Anchor::OwnPivot() const {
  const auto widget = node->Get<Widget>();
  return widget ? widget->pivot : Pivot::kCenter;
}

Vec2 Anchor::ExtraSize() const {
  if (sizeDelta) return *sizeDelta;
  const auto widget = node->Get<Widget>();
  // The comparison gives 1 for a pinned side and 0 for a stretched one, so an 80 by 30 widget
  // stretched only across yields (0, 30).
  return widget ? widget->size * Vec2(glm::equal(anchorMin, anchorMax)) : Vec2(0);
}

Vec2 Anchor::OffsetMin() const { return position - OwnPivot() * ExtraSize(); }

Vec2 Anchor::OffsetMax() const { return OffsetMin() + ExtraSize(); }

void Anchor::SetOffsets(Vec2 min, Vec2 max) {
  sizeDelta = max - min;
  position = min + OwnPivot() * *sizeDelta;
  Apply();
}

void Anchor::Stretch(float margin) {
  anchorMin = Pivot::kBottomLeft;
  anchorMax = Pivot::kTopRight;
  // A margin of 10 makes sizeDelta -20, so a parent 200 wide leaves 180.
  SetOffsets(Vec2(margin), Vec2(-margin));
}

void Anchor::Apply() {
  const Rect span = Span();
  if (const auto widget = node->Get<Widget>()) widget->size = span.Size() + ExtraSize();
  const Vec3 place{span.Min() + OwnPivot() * span.Size() + position, node->LocalPosition().z};
  if (place != node->LocalPosition()) node->SetLocalPosition(place);
}

}  // namespace engine
