#include "look/controls.hpp"

#include <cmath>
#include <utility>

#include "engine/core/time.hpp"
#include "engine/render/sprite.hpp"
#include "engine/ui/ui_sprite.hpp"
#include "look/bars.hpp"
#include "look/sounds.hpp"
#include "look/squash.hpp"

namespace look {
namespace {

constexpr Vec2 kSwitchSize{132, 72};
constexpr float kKnobTravel = 30;  // from the middle to either end
constexpr float kKnobSeconds = 0.12f;
constexpr float kKnobDrop = -3;  // a round button's face is above its middle

// Slides a switch's knob to the side that its toggle is on, and lights the track.
class SwitchKnob : public Component {
 public:
  Handle<Toggle> toggle;
  Handle<UISprite> light;

  void OnEnable() override { Show(Goal()); }
  void Start() override { Show(Goal()); }
  void LateUpdate() override {
    if (side_ != Goal()) Show(MoveTowards(side_, Goal(), Time::UnscaledDelta() / kKnobSeconds));
  }

 private:
  float Goal() const { return toggle->IsOn() ? 1 : 0; }
  void Show(float side) {
    side_ = side;
    light->alpha = side;
    node->SetLocalPosition({SmoothStep(-kKnobTravel, kKnobTravel, side), kKnobDrop, 0});
  }

  float side_ = 0;
};

// A soft tick each time a finger carries the value into another tenth of the track, as if it had detents. A value
// that the game sets makes no sound.
class Detents : public Component, public PointerHandler {
 public:
  void OnPress(const PointerEvent&) override { isHeld_ = true; }
  void OnRelease(const PointerEvent&) override { isHeld_ = false; }
  void OnDisable() override { isHeld_ = false; }

  void Changed(float value) {
    if (const int now = Detent(value); std::exchange(detent_, now) != now && isHeld_) PlaySound("tick");
  }

 private:
  static int Detent(float value) { return static_cast<int>(std::floor(Clamp01(value) * 10)); }

  bool isHeld_ = false;
  int detent_ = -1;
};

PictureView Knob(Handle<Node> parent) { return Picture(parent, RoundSprite(White), 68).Named("knob"); }

}  // namespace

SwitchView Switch(Handle<Node> parent, std::string name, bool isOn) {
  const PictureView track = Plate(parent, kSwitchSize, kSwatches[Grey].top).Corners(36).Named(std::move(name));
  track.sprite->pointerMargin = 10;
  track->Add<Squash>()->sound = "toggle";
  const auto toggle = track->Add<Toggle>();
  toggle->SetOnQuietly(isOn);
  const auto light = BarFill(track, Green, kSwitchSize).sprite;
  Knob(track)->Add<SwitchKnob>([&](SwitchKnob& knob) {
    knob.toggle = toggle;
    knob.light = light;
  });
  return {{track}, toggle};
}

void SliderView::Fit(Vec2 size) const {
  const auto track = node->Get<UISprite>();
  PictureView{{node}, track}.Corners(size.y / 2).sprite->size = size;
  FitBarFill(*slider->fill, size);
  slider->thumbInset = size.y / 2;
  slider->SetValueQuietly(slider->Value());
}

SliderView Slider(Handle<Node> parent, std::string name, float value, Hue hue) {
  constexpr Vec2 kSize{440, 32};
  const PictureView track = Plate(parent, kSize, kViolet.WithAlpha(0.22f)).Named(std::move(name));
  track.sprite->pointerMargin = 28;
  const auto detents = track->Add<Detents>();  // first, so that a tap that moves the value already ticks
  const auto slider = track->Add<engine::Slider>([&](engine::Slider& made) {
    made.fill = BarFill(track, hue, kSize).sprite;
    made.thumb = Group(track, "thumb");
    Knob(made.thumb).At(0, kKnobDrop);
  });
  slider->SetValueQuietly(value);
  detents->Changed(value);
  slider->onChange.Add(detents, &Detents::Changed);
  return SliderView{{track}, slider}.Size(kSize.x, kSize.y);
}

}  // namespace look
