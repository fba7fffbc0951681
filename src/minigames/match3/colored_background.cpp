/*
 * Fades an image's colour towards a target on unscaled time, so a paused game does not hold it up.
 * Target records the two ends of the fade and its start, ColorAt works out the colour from them,
 * and Update puts it on the image.
 */
#include "minigames/match3/colored_background.hpp"

#include <algorithm>

#include "engine/core/time.hpp"

namespace match3 {

void ColoredBackground::Target(Color color, float power, float now) {
  // Taken before the target and time change, since ColorAt reads both: a fade cut short goes on
  // from the colour it had reached.
  current_ = ColorAt(now);
  target_ = Lerp(emptyColor, color, std::clamp(power, 0.f, 1.f));
  actionTime_ = now;
}

void ColoredBackground::SetTargetColor(Color color, float power) {
  if (Instance) Instance->Target(color, power, engine::Time::Unscaled());
}

void ColoredBackground::SetEmpty() {
  if (Instance) Instance->Target(Instance->emptyColor, 1, engine::Time::Unscaled());
}

Color ColoredBackground::ColorAt(float now) const {
  if (now > actionTime_ + delay) return target_;
  // With a delay of 0.3, 0.15 s gives the halfway colour. The floor keeps a zero delay from
  // dividing by zero.
  return Lerp(current_, target_, std::clamp((now - actionTime_) / std::max(delay, 1e-6f), 0.f, 1.f));
}

void ColoredBackground::Update() {
  if (!image) return;
  image->color = ColorAt(engine::Time::Unscaled());
  image->node->SetActive(image->color.a > 0.002f);
}

Handle<ColoredBackground> AddColoredBackground(Handle<Node> parent, engine::Vec2 size) {
  const Handle<Node> node = parent->AddChild("colored background");
  // The image on a node of its own, which goes out while it is clear; the fade goes on.
  const Handle<UISprite> image = node->AddChild("image")->Add<UISprite>([&](UISprite& s) {
    s.sprite = engine::Sprite::White();
    s.size = size;
    s.color = Color{1, 1, 1, 0};
    s.ignoresPointer = true;
  });
  return node->Add<ColoredBackground>([&](ColoredBackground& background) {
    background.image = image;
    background.current_ = background.target_ = background.emptyColor;
  });
}

}  // namespace match3
