#include "look/hints.hpp"

#include "engine/core/time.hpp"
#include "engine/tween/sequence.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/ui_sprite.hpp"
#include "look/screen.hpp"

namespace look {
namespace {

constexpr float kToastSeconds = 2.2f;

// Presses, drags if there is a stroke, lifts, and starts again.
class HandMime : public Component {
 public:
  Vec2 stroke;
  Handle<UISprite> ripple;
  Handle<UISprite> hand;
  Handle<Node> wrist;  // turns and shrinks about the fingertip

  void OnEnable() override {
    age_ = 0;
    Update();
  }

  void Update() override {
    const bool drags = stroke != Vec2(0);
    age_ += Time::UnscaledDelta() / (drags ? 1.7f : 1.f);
    const float t = Repeat(age_, 1);
    const float pressed =
        InverseLerp(0.05f, 0.25f, t) - (drags ? InverseLerp(0.8f, 0.95f, t) : InverseLerp(0.4f, 0.7f, t));
    const float spread = Eased(Ease::OutQuad, InverseLerp(0.25f, 0.75f, t));
    wrist->SetLocalPosition({stroke * SmoothStep(0, 1, InverseLerp(0.28f, 0.78f, t)), 0});
    wrist->SetLocalScale(SmoothStep(1.12f, 0.92f, pressed));
    wrist->SetLocalEulerAngles({0, 0, SmoothStep(14, 24, pressed)});
    if (drags) hand->alpha = InverseLerp(0, 0.1f, t) - InverseLerp(0.88f, 1, t);
    ripple->node->SetLocalScale(spread);
    ripple->alpha = 1 - spread;
  }

 private:
  float age_ = 0;  // in rounds
};

}  // namespace

void Toast(const Text& text, const Icon& icon) {
  static Handle<Node> showing;
  if (showing) showing->DestroyImmediate();
  showing = Screen({}, "toast", Layer::Overlay, 1);

  const PictureView plate = Plate(showing, {}, kInk.WithAlpha(0.92f)).Corners(40).At(0, -400);
  const float iconRoom = icon.sprite ? 76 : 0;
  const LabelView label = Label(plate, text).Named("toast/text").Tint(kWhite).Size(580 - iconRoom, 200);
  const Vec2 size = label.label->TextSize() + Vec2(76 + iconRoom, 52);
  plate.Size(size.x, size.y);
  label.At(iconRoom / 2, 0);
  if (icon.sprite) Picture(plate, icon, 60).Tint(kWhite).At(60 - size.x / 2, 0);

  plate.sprite->alpha = 0;
  Sequence(showing)
      .RealTime()
      .Then(FadeTo(plate, 1, 0.15f))
      .With(MoveTo(plate, {0, -340, 0}, 0.3f, Ease::OutBack))
      .Wait(kToastSeconds)
      .Then(FadeTo(plate, 0, 0.3f))
      .Call({showing, &Node::DestroyImmediate});
}

void FloatText(Vec2 screenPoint, const Text& text, Hue hue) {
  const Handle<Node> screen = Screen({}, "float", Layer::Game, 1);
  const Vec3 start = ScreenToUI(screenPoint);
  const LabelView label = Label(screen, text, Style::Light).Font(48).Outline(kSwatches[hue].lip).At(start).Scale(0.3f);
  Sequence(screen)
      .RealTime()
      .Then(MoveTo(label, start + kUp * 120.f, 0.9f))
      .With(ScaleTo(label, 1, 0.25f, Ease::OutBack))
      .At(0.6f, FadeTo(label, 0, 0.3f))
      .Call({screen, &Node::DestroyImmediate});
}

GroupView Hand(Handle<Node> parent, Vec2 stroke) {
  constexpr Vec2 kFromFingertip{12, -62};
  const GroupView group = Group(parent, "hand");
  group->Add<HandMime>([&](HandMime& mime) {
    mime.stroke = stroke;
    mime.ripple = Shape(group, "ring", Vec2(150)).sprite;
    mime.wrist = Group(group, "wrist");
    mime.hand = Picture(mime.wrist, Icon("hand"), 140).At(kFromFingertip).sprite;
  });
  return group;
}

GroupView TapToPlay(Handle<Node> parent, const Text& text, Vec2 stroke) {
  const GroupView group = Group(parent, "tap to play").At(0, -330);
  Label(group, text, Style::Light).Font(44).Size(620, 110).Pulse();
  Hand(group, stroke).At(Vec2(0, -90) - stroke / 2.f);
  return group;
}

}  // namespace look
