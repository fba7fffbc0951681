/*
 * Scrolls one child node along an axis by rewriting its local position, with a motion state that
 * decides what moves it in each frame. Drag moves the content at once and adds up the distance,
 * LateUpdate turns that into a smoothed speed, and EndDrag passes the speed on to a coast or, with
 * snapping, to a glide. Every change of position ends in MoveTo, which also shifts the items of a
 * view that wraps around. BeginDrag must come first, since Drag and EndDrag do nothing in another
 * state.
 */
#include "engine/ui/scroll_view.hpp"

#include <limits>

#include "engine/tween/animation_step.hpp"
#include "engine/ui/grid.hpp"

namespace engine {
namespace {

// Rates are per second, and speeds in pixels a second.
constexpr float kFriction = 3;
constexpr float kOverrunFriction = 28;
constexpr float kGlideRate = 12;
constexpr float kSpeedSmoothing = 25;
constexpr float kRestSpeed = 15;
constexpr float kFastSpeed = 300;
constexpr float kMaxSpeed = 6000;
constexpr float kRubberLength = 60;  // pulled this far past an end, the content follows at half speed
constexpr float kNotchLength = 160;
constexpr float kNearEnough = 0.5f;
// Of the flick, the seconds that count towards the item it settles on.
constexpr float kSnapLead = 0.25f;

// The share of the remaining way to cover in this time. Two short frames cover as much as one long
// one: at rate 12, a sixtieth of a second gives 1 - e^-0.2, about 0.18.
float Approach(float rate, float seconds) { return 1 - std::exp(-rate * seconds); }

// From a node's space to that of one of its ancestors.
Mat4 TransformBelow(Handle<Node> node, Handle<Node> ancestor) {
  Mat4 transform(1);
  for (; node && node != ancestor; node = node->Parent()) {
    transform = Compose(node->LocalPosition(), node->LocalRotation(), node->LocalScale()) * transform;
  }
  return transform;
}

}  // namespace

ScrollView::ScrollView() { clipsChildren = takesPointer = true; }

Handle<Node> ScrollView::Content() {
  if (!content_) content_ = node->AddChild("content");
  return content_;
}

float ScrollView::Offset() { return Content()->LocalPosition()[Along()]; }

void ScrollView::SetOffset(float offset) {
  Rest();
  isAtStart_ = false;
  MoveTo(offset);
}

void ScrollView::ResetPosition() {
  SetOffset(StartOffset());
  // Must follow SetOffset, which clears the flag.
  isAtStart_ = true;
}

void ScrollView::CenterOn(Handle<Node> item) {
  if (item) GlideTo(Offset(), item);
}

void ScrollView::CenterOnAtOnce(Handle<Node> item) {
  if (!item) return;
  CenterOn(item);
  Arrive();
}

void ScrollView::Reveal(Handle<Node> item) {
  if (!draggable) {
    if (revealer && item && item->IsInside(Content())) revealer(item);
    return;
  }
  // Ends the glide first, so that the shift is measured from where the content comes to rest.
  if (motion_ == Motion::Gliding) Arrive();
  if (!item || !item->IsInside(Content())) return;

  const Range limits = Limits();
  const Rect view = LocalRect();
  const Rect box = BoxAround(MeasureWidgets(item).value_or(Rect{}), TransformBelow(item, node));
  const float toLowEdge = view.Min()[Along()] - box.Min()[Along()];
  const float toHighEdge = view.Max()[Along()] - box.Max()[Along()];
  // The shift nearest to 0 that brings the box inside. In a view from -400 to 400, a box from 350
  // to 450 allows -750 to -50, so it moves by -50. A box larger than the view that covers it gives
  // 0.
  const float shift = Clamp(0.f, std::min(toLowEdge, toHighEdge), std::max(toLowEdge, toHighEdge));
  if (shift == 0 && !IsMoving()) return;
  if (snapToItems) return CenterOnAtOnce(ItemNearest(OffsetCentering(item)));
  SetOffset(limits.Clamped(Offset() + shift));
}

float ScrollView::HiddenPastEnd() {
  if (wrapAround) return 0;
  const Range limits = Limits();
  return std::max(0.f, axis == Axis::Vertical ? limits.max - Offset() : Offset() - limits.min);
}

bool ScrollView::Catch() {
  if (motion_ != Motion::Coasting) return false;
  // The state stays Coasting, so content caught past an end still returns to it.
  return std::abs(std::exchange(velocity_, 0)) > kFastSpeed;
}

void ScrollView::BeginDrag() {
  Rest();
  isAtStart_ = false;
  motion_ = Motion::Dragged;
}

void ScrollView::Drag(const PointerEvent& pointer) {
  if (!IsDragged()) return;
  float step = (LocalPoint(pointer.position) - LocalPoint(pointer.position - pointer.delta))[Along()];
  const Range limits = Limits();
  const float overrun = Offset() + step - limits.Clamped(Offset() + step);
  // Only a pull further out is damped, and only the part of the step past the end. At 40 past it,
  // a step of 20 makes the overrun 60, so 20 * 60 / 120 is taken off and 10 remain.
  if (overrun * step > 0) {
    const float beyond = std::abs(overrun) < std::abs(step) ? overrun : step;
    step -= beyond * std::abs(overrun) / (std::abs(overrun) + kRubberLength);
  }
  dragged_ += step;
  MoveTo(Offset() + step);
}

void ScrollView::EndDrag() {
  if (!IsDragged()) return;
  motion_ = Motion::Coasting;
  // The speed counts only for choosing the item, 250 pixels ahead at 1000 a second; the glide then
  // clears it. Without items the view just coasts.
  if (snapToItems) CenterOn(ItemNearest(Offset() + velocity_ * kSnapLead));
}

void ScrollView::Wheel(float notches) {
  if (IsDragged()) return;
  // Turning it away from the player goes back towards the top or the left.
  const float step = notches * (axis == Axis::Horizontal ? kNotchLength : -kNotchLength);
  // Counts from the end of a running glide, so that quick notches add up.
  const float from = motion_ == Motion::Gliding ? GlideTarget() : Offset();
  if (!snapToItems) return GlideTo(from + step, nullptr);

  const Handle<Node> current = ItemNearest(from);
  if (!current) return;
  const float pitch = MeasureWidgets(current).value_or(Rect{}).Size()[Along()];
  // Looks at least one item's length ahead: with items 400 long, a notch of 160 alone would find
  // the same item again.
  CenterOn(ItemNearest(from + Sign(step) * std::max(pitch, std::abs(step))));
}

void ScrollView::LateUpdate() {
  const float seconds = AnimationStep(true);
  switch (motion_) {
    case Motion::Resting:
      // Measures the content again only after the node tree has changed.
      if (draggable && std::exchange(treeVersion_, Node::TreeVersion()) != Node::TreeVersion()) {
        MoveTo(isAtStart_ ? StartOffset() : Limits().Clamped(Offset()));
      }
      break;
    case Motion::Dragged:
      // A step of no time would divide by zero; the distance waits for the next frame. Frames
      // without movement pull the speed down, so a finger that stops before it lifts flicks
      // little.
      if (seconds > 0) {
        const float speed = Clamp(std::exchange(dragged_, 0) / seconds, -kMaxSpeed, kMaxSpeed);
        velocity_ = Lerp(velocity_, speed, Approach(kSpeedSmoothing, seconds));
      }
      break;
    case Motion::Coasting: Coast(seconds); break;
    case Motion::Gliding: {
      const float target = GlideTarget();
      MoveTo(Lerp(Offset(), target, Approach(kGlideRate, seconds)));
      if (std::abs(Offset() - target) < kNearEnough) Arrive();
      break;
    }
  }
}

// A glide goes on when the view is shown again.
void ScrollView::OnDisable() {
  if (motion_ != Motion::Gliding) Rest();
}

Handle<Node> ScrollView::ItemsParent() {
  auto layout = Content()->Get<Layout>();
  if (!layout && Content()->ChildCount() == 1) layout = Content()->Child(0)->Get<Layout>();
  if (!layout) return Content();
  // Offsets are read from the items' positions, so a changed layout has to place them first.
  if (layout->IsEnabled()) layout->RepositionIfChanged();
  return layout->node;
}

// Moving the content up or to the right raises the offset.
ScrollView::Range ScrollView::Limits() {
  if (wrapAround) return {std::numeric_limits<float>::lowest(), std::numeric_limits<float>::max()};
  if (const auto items = snapToItems ? ActiveChildren(*ItemsParent()) : std::vector<Handle<Node>>(); !items.empty()) {
    const float first = OffsetCentering(items.front());
    const float last = OffsetCentering(items.back());
    return {std::min(first, last), std::max(first, last)};
  }
  const Rect view = LocalRect();
  const Rect box = MeasureWidgets(Content()).value_or(view);
  // The offsets at which either end of the content, with its padding, meets the view's edge. For a
  // view from -400 to 400, content from -2000 to 0 and padding 20, they are 380 and 1620.
  const float highEndShown = view.Max()[Along()] - box.Max()[Along()] - padding;
  const float lowEndShown = view.Min()[Along()] - box.Min()[Along()] + padding;
  if (highEndShown < lowEndShown) return {highEndShown, lowEndShown};
  // Content that fits has a single resting place. The high end is the top but also the right,
  // hence the reversed share for a horizontal view.
  const float rest = Lerp(highEndShown, lowEndShown, axis == Axis::Vertical ? alignment : 1 - alignment);
  return {rest, rest};
}

float ScrollView::StartOffset() {
  if (wrapAround) {
    const auto items = ActiveChildren(*ItemsParent());
    return items.empty() ? 0 : OffsetCentering(items.front());
  }
  return axis == Axis::Vertical ? Limits().min : Limits().max;
}

float ScrollView::OffsetCentering(Handle<Node> item) {
  // Uses the item's origin, taken in the content's space, so the result does not depend on the
  // current offset.
  return LocalRect().Center()[Along()] - TransformBelow(item, Content())[3][Along()];
}

Handle<Node> ScrollView::ItemNearest(float offset) {
  const auto items = ActiveChildren(*ItemsParent());
  const auto distance = [&](const Handle<Node>& item) { return std::abs(OffsetCentering(item) - offset); };
  return items.empty() ? nullptr : *std::ranges::min_element(items, {}, distance);
}

void ScrollView::MoveTo(float offset) {
  Vec3 position = Content()->LocalPosition();
  if (std::exchange(position[Along()], offset) != offset) Content()->SetLocalPosition(position);
  if (wrapAround) WrapItems();
}

// Each item moves by whole laps to where it is nearest to the middle of the view.
void ScrollView::WrapItems() {
  const Handle<Node> parent = ItemsParent();
  const auto grid = parent->Get<Grid>();
  const auto items = ActiveChildren(*parent);
  if (!grid || items.empty()) return;
  const float lap = grid->BlockSize(static_cast<int>(items.size()))[Along()];
  if (lap <= 0) return;
  for (const Handle<Node>& item : items) {
    // With the view's middle and the offset at 0 and a lap of 1000, an item at 800 has the offset
    // -800, which rounds to -1 lap and puts it at -200.
    const float laps = std::round((OffsetCentering(item) - Offset()) / lap);
    if (laps == 0) continue;
    Vec3 position = item->LocalPosition();
    position[Along()] += laps * lap;
    item->SetLocalPosition(position);
  }
}

void ScrollView::GlideTo(float offset, Handle<Node> item) {
  Rest();
  isAtStart_ = false;
  motion_ = Motion::Gliding;
  glideOffset_ = offset;
  glideItem_ = item;
  if (item) centered_ = item;
}

// Worked out anew in each frame, since a list may still be filling.
float ScrollView::GlideTarget() {
  const Range limits = Limits();
  return limits.Clamped(glideItem_ ? OffsetCentering(glideItem_) : glideOffset_);
}

void ScrollView::Arrive() {
  // Copied because SetOffset clears it. The event comes last, when the view is at rest, so a
  // listener can start a new motion.
  const Handle<Node> item = glideItem_;
  SetOffset(GlideTarget());
  if (item) onCentered.Raise(item);
}

void ScrollView::Coast(float seconds) {
  const float offset = Offset() + velocity_ * seconds;
  const float within = Limits().Clamped(offset);
  // Past an end the speed dies much faster, to about 6% in a tenth of a second, while the line
  // below draws the content back.
  velocity_ *= 1 - Approach(offset == within ? kFriction : kOverrunFriction, seconds);
  if (std::abs(velocity_) < kRestSpeed && std::abs(offset - within) < kNearEnough) return SetOffset(within);
  MoveTo(Lerp(offset, within, Approach(kGlideRate, seconds)));
}

void ScrollView::Rest() {
  motion_ = Motion::Resting;
  velocity_ = dragged_ = 0;
  glideItem_ = nullptr;
}

void CenterOnClick::OnClick() {
  const Handle<Node> item = target ? target : node;
  if (const auto view = item->Parent()->GetInParents<ScrollView>()) view->CenterOn(item);
}

}  // namespace engine
