/*
 * Maps a spot in the unit square to a colour and back. ColorAt both paints the texture and reads
 * the picked colour, so the two agree. The spot is the state that picking changes, and the marker
 * is placed again after each change.
 */
#include "engine/ui/color_picker.hpp"

#include "engine/render/texture.hpp"

namespace engine {
namespace {

constexpr int kFieldTexels = 128;
constexpr float kDeepest = 0.08f;

// Pure hues run along the middle.
Color ColorAt(Vec2 spot) {
  const float saturation = InverseLerp(1, 0.5f, spot.y);
  const float value = Lerp(kDeepest, 1, InverseLerp(0, 0.5f, spot.y));
  return Color::FromHsv(Repeat(spot.x, 1), saturation, value);
}

}  // namespace

ColorPicker::ColorPicker() {
  texture =
      Texture::Lazy(kFieldTexels, kFieldTexels, [] { return Image::Painted(kFieldTexels, kFieldTexels, ColorAt); });
}

Color ColorPicker::Picked() const { return ColorAt(spot_); }

void ColorPicker::SetPicked(Color wanted) {
  const Vec3 hsv = wanted.ToHsv();
  // The upper half has full value and the lower half full saturation, so the larger of the two
  // picks the half: saturation 0.5 at value 1 gives a height of 0.75.
  const bool isPale = hsv.z > hsv.y;
  spot_ = {hsv.x, isPale ? 1 - hsv.y / 2 : InverseLerp(kDeepest, 1, hsv.z) / 2};
  PlaceMarker();
}

void ColorPicker::OnDrag(const PointerEvent& pointer) {
  spot_ = glm::clamp(Fraction(pointer.position), 0.f, 1.f);
  PlaceMarker();
  onChange.Raise(Picked());
}

void ColorPicker::PlaceMarker() {
  if (marker) marker->SetLocalPosition({LocalRect().Min() + spot_ * size, 0});
}

}  // namespace engine
