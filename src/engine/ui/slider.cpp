/*
 * Turns a pointer position into a value between 0 and 1 and shows it through the fill and the
 * thumb. Presses, drags and code all end in SetValueQuietly.
 */
#include "engine/ui/slider.hpp"

#include "engine/ui/ui_sprite.hpp"

namespace engine {

void Slider::SetValue(float value) {
  const float before = value_;
  SetValueQuietly(value);
  // Compared after rounding, so a drag within one step raises nothing.
  if (value_ != before) onChange.Raise(value_);
}

void Slider::SetValueQuietly(float value) {
  // NaN differs even from itself, so keeping it would make each call look like a change.
  value_ = std::isnan(value) ? 0 : Clamp01(value);
  // With 5 steps, 0.6 becomes 2.4, then 2, and so 0.5.
  if (steps > 1) value_ = std::round(value_ * (steps - 1)) / (steps - 1);
  if (fill) fill->fillAmount = value_;
  if (thumb && node->Get<Widget>()) {
    const auto [low, high] = Travel();
    thumb->SetLocalPosition({Lerp(low, high, value_), 0});
  }
}

void Slider::OnDrag(const PointerEvent& pointer) {
  const auto [low, high] = Travel();
  const int axis = isVertical ? 1 : 0;
  SetValue(InverseLerp(low[axis], high[axis], node->Get<Widget>()->LocalPoint(pointer.position)[axis]));
}

std::pair<Vec2, Vec2> Slider::Travel() const {
  const Rect track = node->Get<Widget>()->LocalRect();
  const Vec2 half = (track.Size() / 2.f - thumbInset) * (isVertical ? Vec2(0, 1) : Vec2(1, 0));
  return {track.Center() - half, track.Center() + half};
}

}  // namespace engine
