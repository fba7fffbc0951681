/*
 * Builds bars, ring timers and the level badge from stretched shapes. Progress is shown by a
 * sprite's fill amount, and the Fit methods keep the nested parts in proportion when the whole is
 * resized.
 */
#include "look/bars.hpp"

#include "engine/ui/label.hpp"
#include "engine/ui/ui_sprite.hpp"
#include "look/labels.hpp"
#include "look/screen.hpp"

namespace look {
namespace {

constexpr float kDrawnHeight = 40;  // of bar.svg
constexpr float kRimShare = 0.11f;  // of a progress bar's height

}  // namespace

PictureView BarFill(Handle<Node> parent, Hue hue, Vec2 size) {
  const PictureView fill = Shape(parent, fmt::format("bar_{}", kSwatches[hue].name), size);
  FitBarFill(*fill.sprite, size);
  return fill;
}

void FitBarFill(UISprite& fill, Vec2 size) {
  fill.size = size;
  // The art's borders are scaled with the height so that the ends stay round: a fill 20 high gets
  // 20 / 40 = 0.5.
  fill.borderScale = size.y / kDrawnHeight;
}

BarView BarView::Value(float progress) const {
  fill->fillAmount = Clamp01(progress);
  return *this;
}

void BarView::Fit(Vec2 size) const {
  // The rim takes 11% of the height off each side, the ends included: 420 x 44 leaves 410.32 x
  // 34.32.
  const Vec2 inner = size - 2 * kRimShare * size.y;
  // Child 0 has to be the inner plate, which is why ProgressBar adds it before the fill and the
  // label.
  for (const auto& [part, extent] : {std::pair{node, size}, {node->Child(0), inner}}) {
    PictureView{{part}, part->Get<UISprite>()}.Corners(extent.y / 2).Size(extent.x, extent.y);
  }
  FitBarFill(*fill, inner);
  LabelView{{label->node}, label}.Font(size.y * 0.6f).Size(inner.x, 0);
}

BarView ProgressBar(Handle<Node> parent, std::string name, Hue hue) {
  const PictureView rim = Plate(parent, {}, kWhite).Named(std::move(name));
  Plate(rim, {}, Color::Hex(0xd9d0f2));
  const BarView bar{{rim}, BarFill(rim, hue, {}).sprite, Label(rim, {}, Style::Light).Outline(kInk).OneLine().label};
  return bar.Size(420, 44).Value(0);
}

void TimerView::Fit(Vec2 size) const { node->Get<Widget>()->size = fill->size = size; }

TimerView RadialTimer(Handle<Node> parent, std::string name, float seconds, Hue hue) {
  constexpr Vec2 kSize{240};
  const PictureView track = Shape(parent, "ring", kSize, kWell).Named(std::move(name));
  const PictureView ring = Shape(track, "ring", kSize, kSwatches[hue].bottom);
  ring.sprite->fill = UISprite::Fill::Radial;
  return {{track}, ring.sprite, AddTween<TweenFill>(ring, 1, 0, seconds)};
}

BadgeView LevelLabel(Handle<Node> parent) {
  // Half of the height of 72 is taken off, so that the badge's top edge lies at kContentTop.
  return Badge(parent, White, {}).Named("label/level").Size(270, 72).At(0, kContentTop - 36);
}

}  // namespace look
