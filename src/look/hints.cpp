#include "look/hints.hpp"

#include <algorithm>
#include <vector>

#include "engine/core/time.hpp"
#include "engine/tween/sequence.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/placement.hpp"
#include "engine/ui/ui_root.hpp"
#include "engine/ui/ui_sprite.hpp"
#include "look/dialogs.hpp"
#include "look/screen.hpp"

namespace look {
namespace {

constexpr float kToastSeconds = 2.2f;
constexpr float kToastY = -340;     // where it stands when nothing is in the way, from the centre
constexpr float kToastRise = 60;    // it comes up from this far below
constexpr float kToastMargin = 16;  // kept from the screen's edges and from what it avoids
constexpr float kToastStep = 20;    // between the heights that it tries

const Rect kScreenRect = Rect::FromCorners({}, kScreenSize);  // origin bottom left

float Area(const Rect& rect) { return rect.IsEmpty() ? 0 : rect.width * rect.height; }

Handle<Node> DialogOf(Handle<Node> node) {
  while (node && !node->Get<PopIn>()) node = node->Parent();
  return node;
}

// Of a label, the box of its words, which may be far narrower than the label's own.
Rect ScreenRectOf(const Widget& widget) {
  const auto* label = dynamic_cast<const engine::Label*>(&widget);
  if (!label) return widget.ScreenRect();
  const Rect box = label->LocalRect();
  const Vec2 words = glm::min(label->TextSize(), box.Size());
  const Vec2 min = box.Min() + (box.Size() - words) * Vec2(Share(label->align), Share(label->verticalAlign));
  const Rect placed = BoxAround(Rect::FromCorners(min, min + words), label->node->LocalToWorld());
  return Rect::Around(UIToScreen({placed.Center(), 0}), placed.Size());
}

// Where it will be once the dialog it lies on has popped in.
Rect AtRest(const Widget& widget) {
  Rect rect = ScreenRectOf(widget);
  const Handle<Node> dialog = DialogOf(widget.node);
  const float scale = dialog ? dialog->LocalScale().x : 1;
  if (scale <= 0 || scale == 1) return rect;
  const Vec2 centre = UIToScreen(dialog->Position());
  return Rect::FromCorners(centre + (rect.Min() - centre) / scale, centre + (rect.Max() - centre) / scale);
}

// What the player may want to read or press now: text, controls, named signs and dialogs' cards, over the last thing
// that hides the whole screen (a dialog's dim, a background). Pagers, lists and the like, which take up much of it, are
// ground.
std::vector<Rect> InUse() {
  std::vector<Rect> used;
  for (const Handle<UIRoot>& root : ScreenRoots()) {
    for (const Placement& placement : PlaceWidgets(*root)) {
      const Widget* widget = placement.widget;
      if (!widget) continue;
      const Rect clip = Rect::Around(UIToScreen({placement.clip.Center(), 0}), placement.clip.Size());
      const Rect rect = AtRest(*widget).Intersection(clip).Intersection(kScreenRect);
      if (placement.TakesPointer() && rect == kScreenRect) {
        used.clear();
        continue;
      }
      const auto* label = dynamic_cast<const engine::Label*>(widget);
      const bool isText = label && !label->GetText().empty();
      const bool isCard = widget->node->name == "card" && DialogOf(widget->node) == widget->node->Parent();
      // What shows a value or a state has a name with a '/', on the widget or on the group that holds its picture.
      const Handle<Node> parent = widget->node->Parent();
      const bool isNamed = widget->node->name.find('/') != std::string::npos ||
                           (parent && !parent->Get<Widget>() && parent->name.find('/') != std::string::npos);
      if (!placement.TakesPointer() && !isText && !isCard && !isNamed) continue;
      if (Area(rect) == 0 || (Area(rect) > Area(kScreenRect) / 3 && !isCard)) continue;
      used.push_back(rect);
    }
  }
  return used;
}

// The height, from the centre, nearest the usual one at which a toast of this size hides least of what is in use:
// each thing counts by the share of it that is hidden, so that a word weighs as much as a picture.
float ToastY(Vec2 size) {
  const std::vector<Rect> used = InUse();
  const float lowest = -kScreenSize.y / 2 + size.y / 2 + kToastMargin;
  const float highest = kContentTop - size.y / 2;  // the wallets stay in sight: a toast often speaks of them
  const auto covered = [&](float y) {
    const Rect toast = Rect::Around(UIToScreen({0, y, 0}), size + Vec2(2 * kToastMargin));
    float sum = 0;
    for (const Rect& rect : used) sum += Area(toast.Intersection(rect)) / Area(rect);
    return sum;
  };
  float best = kToastY, least = covered(kToastY);
  for (float offset = kToastStep; least > 0 && offset < kScreenSize.y; offset += kToastStep) {
    for (const float y : {kToastY - offset, kToastY + offset}) {
      if (y < lowest || y > highest) continue;
      if (const float area = covered(y); area < least) best = y, least = area;
    }
  }
  return best;
}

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

  const PictureView plate = Plate(showing, {}, kInk.WithAlpha(0.92f)).Corners(40);
  const float iconRoom = icon.sprite ? 76 : 0;
  const LabelView label = Label(plate, text).Named("toast/text").Tint(kWhite).Size(580 - iconRoom, 200);
  const Vec2 size = label.label->TextSize() + Vec2(76 + iconRoom, 52);
  plate.Size(size.x, size.y);
  label.At(iconRoom / 2, 0);
  if (icon.sprite) Picture(plate, icon, 60).Tint(kWhite).At(60 - size.x / 2, 0);

  plate.sprite->alpha = 0;  // also keeps it out of its own way
  const float y = ToastY(size);
  plate.At(0, y - kToastRise);
  Sequence(showing)
      .RealTime()
      .Then(FadeTo(plate, 1, 0.15f))
      .With(MoveTo(plate, {0, y, 0}, 0.3f, Ease::OutBack))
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
