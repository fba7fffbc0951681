#include "hub/paint/canvas.hpp"

#include <array>
#include <cmath>

#include "engine/render/texture.hpp"

namespace hub {
namespace {

constexpr float kDabsPerPass = 640;     // that reach a pixel in the middle of a stroke
constexpr float kSmearSpacing = 0.12f;  // of the radius, between two dabs
constexpr float kSmearGain = 2.6f;
constexpr float kPickUp = 0.09f;      // the share of fresh paint that a smearing dab takes along
constexpr float kDepthKept = 0.997f;  // by a smearing brush from one dab to the next
constexpr float kBareShare = 0.01f;   // how little bare canvas counts beside paint

Vec3 Rgb(Color32 color) { return Vec3(color.r, color.g, color.b); }

void Mix(Color32& pixel, Color32 color, float share) {
  const Vec3 mixed = glm::mix(Rgb(pixel), Rgb(color), share) + 0.5f;
  pixel = Color32(mixed.r, mixed.g, mixed.b, pixel.a);
}

// Pigment is how much light a colour absorbs. Averaging that, blue and yellow give green and not grey.
constexpr float kDarkest = 24;

Vec3 Pigment(Color32 color) {
  static const std::array<float, 256> table = [] {
    std::array<float, 256> values;
    for (int i = 0; i < 256; ++i) values[i] = std::log((255 + kDarkest) / (i + kDarkest));
    return values;
  }();
  return {table[color.r], table[color.g], table[color.b]};
}

Color32 ColorOf(Vec3 pigment) {
  const Vec3 bytes = glm::clamp((255 + kDarkest) * glm::exp(-pigment) - kDarkest + 0.5f, 0.0f, 255.0f);
  return Color32(bytes.r, bytes.g, bytes.b);
}

float Depth(Vec3 pigment) { return std::max({pigment.r, pigment.g, pigment.b}); }

// From next to nothing for white up to 1 for a full colour.
float Body(Vec3 pigment) { return Lerp(kBareShare, 1, Depth(pigment)); }

// What is on a brush after it has met more paint. A clean brush fills at once. A loaded one slowly takes on the other
// hue but hardly thins, or its own faint trail would soon wash it out.
Vec3 PickUp(Vec3 carried, Vec3 met) {
  const Vec3 mixed = glm::mix(carried, met, std::min(1.0f, kPickUp * Body(met) / Body(carried)));
  const float least = kDepthKept * Depth(carried);
  return Depth(mixed) < least ? mixed * least / std::max(Depth(mixed), 1e-4f) : mixed;
}

// The soft tip is 1 - d * d at distance d, in radii. Drawn along a line, it gives a pixel that lies `aside` from the
// line this much between its own level and `along`; a whole pass through the middle gives 1.
float Exposure(float along, float aside) {
  const float reach = 1 - aside * aside;
  const float t = std::clamp(along, -std::sqrt(reach), std::sqrt(reach));
  return 0.75f * t * (reach - t * t / 3);
}

}  // namespace

Canvas::Canvas() : texture(Texture::From(Image(1, 1))) {}

Canvas::Canvas(const Canvas& original) : Canvas() { Reset(original.blank); }

Color32 Canvas::At(Vec2 point) const { return texture->Pixels().Get(FloorToInt(point.x), FloorToInt(point.y)); }

Vec2 Canvas::Size() const { return texture->Size(); }

void Canvas::Reset(Image picture) {
  settled = blank = picture;
  texture->SetPixels(std::move(picture));
  changed = {};
  history.clear();
}

template <class Change>
void Canvas::Edit(Vec2 low, Vec2 high, Change change) {
  const Rect box = Rect::FromCorners(glm::floor(low), glm::ceil(high)).Intersection(Rect::FromCorners({}, Size()));
  if (box.IsEmpty()) return;
  changed = changed.IsEmpty()
                ? box
                : Rect::FromCorners(glm::min(changed.Min(), box.Min()), glm::max(changed.Max(), box.Max()));
  const Vec2i from(box.Min()), to(box.Max());
  Image& image = texture->Edit(from.x, from.y, to.x - from.x, to.y - from.y);
  for (int y = from.y; y < to.y; ++y) {
    for (int x = from.x; x < to.x; ++x) change(image.Pixels()[y * image.Width() + x], Vec2i(x, y));
  }
}

void Canvas::Clear() {
  if (std::ranges::equal(texture->Pixels().Pixels(), blank.Pixels())) return;
  Edit({}, Size(), [&](Color32& pixel, Vec2i at) { pixel = blank.Get(at.x, at.y); });
}

void Canvas::FillCircle(Vec2 centre, const Brush& brush) {
  const float share = brush.isAdditive ? brush.color.a / 255.0f : 1;
  Edit(centre - brush.radius, centre + brush.radius + 1.0f, [&](Color32& pixel, Vec2i at) {
    Mix(pixel, brush.color, share * Clamp01(brush.radius + 0.5f - Distance(Vec2(at), centre)));
  });
}

void Canvas::Stamp(Vec2 centre, const Image& picture) {
  const Vec2i size(picture.Width(), picture.Height());
  const Vec2i corner = Vec2i(centre) - size / 2;
  Edit(corner, corner + size, [&](Color32& pixel, Vec2i at) {
    const Color32 color = picture.Get(at.x - corner.x, at.y - corner.y);
    Mix(pixel, color, color.a / 255.0f);
  });
}

void Canvas::Paint(Stroke& stroke, Vec2 to, const Brush& brush) {
  const Vec2 from = std::exchange(stroke.tip, to);
  const float length = Distance(from, to) / brush.radius;
  const Vec2 ahead = Normalized(to - from) / brush.radius;
  const float flow = kDabsPerPass * brush.strength * brush.color.a / 255;
  Edit(glm::min(from, to) - brush.radius, glm::max(from, to) + brush.radius, [&](Color32& pixel, Vec2i at) {
    const Vec2 offset = Vec2(at) + 0.5f - from;
    const float along = glm::dot(offset, ahead);
    const float aside = offset.x * ahead.y - offset.y * ahead.x;
    if (std::abs(aside) >= 1) return;
    const float exposure = Exposure(along, aside) - Exposure(along - length, aside);
    if (exposure > 0) Mix(pixel, brush.color, brush.isAdditive ? 1 - std::exp(-flow * exposure) : 1);
  });
}

void Canvas::Smear(Stroke& stroke, Vec2 to, const Brush& brush) {
  const float spacing = std::max(1.0f, brush.radius * kSmearSpacing);
  while (Distance(stroke.tip, to) >= spacing) {
    stroke.tip = MoveTowards(stroke.tip, to, spacing);
    SmearDab(stroke, brush);
  }
}

void Canvas::SmearDab(Stroke& stroke, const Brush& brush) {
  const int radius = CeilToInt(brush.radius), side = 2 * radius;
  stroke.carried.resize(side * side, Pigment(brush.color));
  const Vec2i corner = Vec2i(stroke.tip) - radius;
  const float flow = Clamp01(kSmearGain * brush.strength * brush.color.a / 255);
  Edit(corner, corner + side, [&](Color32& pixel, Vec2i at) {
    const Vec2i hair = at - corner;
    const float touch = 1 - SqrLength((Vec2(hair) + 0.5f) / brush.radius - 1.0f);
    if (touch <= 0) return;
    Vec3& carried = stroke.carried[hair.y * side + hair.x];
    const Vec3 met = Pigment(pixel);
    pixel = ColorOf(glm::mix(met, carried, flow * touch * Body(carried)));
    carried = PickUp(carried, met);
  });
}

void Canvas::EndStep() {
  if (changed.IsEmpty()) return;
  const Vec2i corner(changed.Min()), size(changed.Size());
  history.push_back({corner, settled.Cropped(corner.x, corner.y, size.x, size.y)});
  if (history.size() > kUndoSteps) history.pop_front();
  settled.Paste(texture->Pixels().Cropped(corner.x, corner.y, size.x, size.y), corner.x, corner.y);
  changed = {};
}

void Canvas::Undo() {
  EndStep();
  if (history.empty()) return;
  const auto& [corner, pixels] = history.back();
  settled.Paste(pixels, corner.x, corner.y);
  texture->Edit(corner.x, corner.y, pixels.Width(), pixels.Height()).Paste(pixels, corner.x, corner.y);
  history.pop_back();
}

}  // namespace hub
