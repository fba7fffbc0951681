/*
 * Follows each finger from press to lift and tells the handlers of the node it came down on. Each
 * frame first updates the known touches, then admits new fingers, and turns to hover only when no
 * finger is down; the wheel comes last. A touch keeps its first hit and either drags a scroll view
 * or reports to its node, not both. Every way of ending it goes through ReleaseNode, which tells a
 * pressed node of its release exactly once.
 */
#include "engine/ui/pointer_dispatch.hpp"

#include <algorithm>

#include "engine/ui/placement.hpp"
#include "engine/ui/scroll_view.hpp"
#include "engine/ui/ui_root.hpp"

namespace engine {
namespace {

// In screen pixels from where the finger came down. A small hand wobbles, so a click outlasts the start of a drag.
constexpr float kDragThreshold = 14;
constexpr float kClickReach = 60;

std::vector<Handle<PointerHandler>> HandlersOf(Handle<Node> node) {
  if (!node) return {};
  auto handlers = node->GetAll<PointerHandler>();
  std::erase_if(handlers, [](const auto& handler) { return !handler.template As<Component>()->IsEnabled(); });
  return handlers;
}

// A handler may hide or destroy the node; the others are still told for as long as they exist.
template <class Notice, class... Args>
void Tell(Handle<Node> node, Notice notice, const Args&... args) {
  for (const Handle<PointerHandler>& handler : HandlersOf(node)) {
    if (handler) Guarded([&] { std::invoke(notice, *handler, args...); });
  }
}

// A node without handlers answers if its panels let it, while an empty hit does not, since it is
// not interactable.
bool Answers(const PointerDispatch::Hit& hit) {
  return hit.interactable && std::ranges::all_of(HandlersOf(hit.node), &PointerHandler::IsInteractable);
}

// The nearest of the views around the node that scrolls along `axis`, or else the nearest of any.
Handle<ScrollView> ViewToScroll(Handle<Node> node, ScrollView::Axis axis) {
  Handle<ScrollView> nearest;
  for (; node; node = node->Parent()) {
    const auto view = node->Get<ScrollView>();
    if (!view || !view->draggable || !view->IsEnabled()) continue;
    if (view->axis == axis) return view;
    // A sideways drag in a page that only scrolls vertically thus still moves the page.
    if (!nearest) nearest = view;
  }
  return nearest;
}

// Answers whether any of the views around the node was going fast.
bool CatchViews(Handle<Node> node) {
  bool wasFast = false;
  for (; node; node = node->Parent()) {
    // Does not stop at the first fast view: all of them have to be caught.
    if (const auto view = node->Get<ScrollView>()) wasFast |= view->Catch();
  }
  return wasFast;
}

}  // namespace

// A group that is not heard is skipped by HitAt, so the pointer reaches the roots beneath it. A
// general block on input spares the overlay.
bool PointerDispatch::IsHeard(InputGroup group) const {
  return !disabledBy[static_cast<int>(group)] && (group == InputGroup::Overlay || !Input::IsBlocked());
}

// Searches from the top down, and the first widget that takes the pointer ends the search even if
// it is not interactable. The placements are built afresh for each call, so the answer fits the
// tree as it is now.
PointerDispatch::Hit PointerDispatch::HitAt(Vec2 screenPoint) const {
  const auto roots = ScreenRoots();
  for (auto root = roots.rbegin(); root != roots.rend(); ++root) {
    const InputGroup group = (*root)->inputGroup;
    if (!IsHeard(group)) continue;
    const auto placed = PlaceWidgets(**root);
    const auto top = std::find_if(placed.rbegin(), placed.rend(), [&](const Placement& each) {
      return each.TakesPointer() && each.Contains(screenPoint);
    });
    if (top != placed.rend()) return {top->widget->node, group, top->interactable};
  }
  return {};
}

// Stays true for a cancelled touch until its finger is gone.
bool PointerDispatch::HasTaken(int finger) const {
  return std::ranges::any_of(touches_, [finger](const Touch& touch) { return touch.pointer.finger == finger; });
}

void PointerDispatch::Pointer() {
  const std::vector<Finger> fingers = Input::RawFingers();
  for (Touch& touch : touches_) {
    const auto finger = std::ranges::find(fingers, touch.pointer.finger, &Finger::id);
    // A known finger that begins again is a new one under the same number, so the old touch must
    // end before the press below. Marking it leaves the list intact while it is being walked.
    if (finger == fingers.end() || finger->phase == FingerPhase::Began) {
      Cancel(touch);
      touch.pointer.finger = -1;
    } else if (finger->phase == FingerPhase::Cancelled || !IsHeard(touch.hit.group)) {
      // The touch stays listed, so a finger still held down does nothing more. Repeating this each
      // frame does no harm.
      Cancel(touch);
    } else if (!touch.isOver) {
      // Moving comes before lifting, so that the last stretch counts towards the drag and the
      // click.
      Move(touch, finger->position);
      if (!finger->IsDown()) Lift(touch);
    }
  }
  std::erase_if(touches_, [](const Touch& touch) { return touch.pointer.finger < 0; });

  for (const Finger& finger : fingers) {
    if (finger.phase == FingerPhase::Began) Press(finger);
  }
  if (fingers.empty()) Hover();
  Wheel();
}

void PointerDispatch::Press(const Finger& finger) {
  const Hit hit = HitAt(finger.position);
  if (!hit.node) return;
  // Two fingers on one button must not buy twice.
  const bool isFirst =
      std::ranges::none_of(touches_, [&](const Touch& other) { return other.canClick && other.hit.node == hit.node; });
  // A finger that stops a running list means only that.
  const bool caught = CatchViews(hit.node), answers = !caught && Answers(hit);
  const PointerEvent pointer{finger.id, finger.position, {}, finger.position};
  // Listed before the handlers hear of it, so HasTaken is already true for them. A second finger
  // on the node may press it but not click, and a refusal needs a handler that said no, not a
  // panel that is switched off.
  touches_.push_back({.pointer = pointer,
                      .hit = hit,
                      .isPressed = answers,
                      .canClick = answers && isFirst,
                      .canRefuse = !caught && !answers && hit.interactable && isFirst});
  if (answers) Tell(hit.node, &PointerHandler::OnPress, pointer);
}

void PointerDispatch::Move(Touch& touch, Vec2 position) {
  if (!touch.hit.node || !touch.hit.node->IsActiveInScene()) ReleaseNode(touch);
  const float travelled = Distance(position, touch.pointer.start);
  // Final for this touch: coming back does not restore the click.
  if (travelled > kClickReach) touch.canClick = touch.canRefuse = false;
  if (!touch.isDragging && travelled > kDragThreshold) BeginDrag(touch, position);
  // Until the drag starts, the stored position stays at the press. If the finger is 10 away in one
  // frame and 16 in the next, the first delta is the whole 16.
  if (!touch.isDragging || position == touch.pointer.position) return;

  touch.pointer.delta = position - std::exchange(touch.pointer.position, position);
  if (touch.scrolling) touch.scrolling->Drag(touch.pointer);
  if (touch.isPressed) Tell(touch.hit.node, &PointerHandler::OnDrag, touch.pointer);
}

void PointerDispatch::BeginDrag(Touch& touch, Vec2 position) {
  const Vec2 way = glm::abs(position - touch.pointer.start);
  const auto view =
      ViewToScroll(touch.hit.node, way.x > way.y ? ScrollView::Axis::Horizontal : ScrollView::Axis::Vertical);
  const bool isKept = touch.isPressed && std::ranges::any_of(HandlersOf(touch.hit.node), &PointerHandler::KeepsDrag);
  if (view && !isKept && touch.hit.interactable) {
    // Done before the drag is marked, so the node gets its release without the end of a drag it
    // never saw start, and loses its click. The listeners may remove or disable the view, hence
    // the second check. A view that another finger drags is left alone.
    ReleaseNode(touch);
    if (view && view->IsActiveAndEnabled() && !view->IsDragged()) {
      touch.scrolling = view;
      view->BeginDrag();
    }
  }
  touch.isDragging = true;
  if (touch.isPressed) Tell(touch.hit.node, &PointerHandler::OnDragStart, touch.pointer);
}

void PointerDispatch::Lift(Touch& touch) {
  // Judged before the release, whose listeners may well move the widget.
  const bool clicks = touch.canClick && EndsOnItsWidget(touch);
  const bool refuses = touch.canRefuse && !touch.isDragging && touch.hit.node && touch.hit.node->IsActiveInScene() &&
                       HitAt(touch.pointer.position).node == touch.hit.node;
  // Sends the release, so a handler hears of it before the click. If the node is destroyed
  // meanwhile, nobody is told.
  Cancel(touch);
  if (clicks) Tell(touch.hit.node, &PointerHandler::OnClick);
  if (refuses) Tell(touch.hit.node, &PointerHandler::OnRefusedClick);
}

bool PointerDispatch::EndsOnItsWidget(const Touch& touch) const {
  const Handle<Node> node = touch.hit.node;
  const auto isAt = [&](Vec2 point) {
    const Hit hit = HitAt(point);
    // Asks the handlers again, so a button that was locked during the press does not click.
    return hit.node == node && Answers(hit);
  };
  const auto widget = node ? node->Get<Widget>() : nullptr;
  // A button that squashes or slides away from under a still finger was meant all the same.
  return widget && (isAt(touch.pointer.position) || (!touch.isDragging && isAt(widget->ScreenRect().Center())));
}

// The view is cleared before it is told, so repeated calls end its drag once.
void PointerDispatch::Cancel(Touch& touch) {
  touch.isOver = true;
  if (const auto view = std::exchange(touch.scrolling, nullptr)) view->EndDrag();
  ReleaseNode(touch);
}

void PointerDispatch::ReleaseNode(Touch& touch) {
  touch.canClick = false;
  // Cleared before the handlers are called, so they are told once, however often this runs. The
  // end of the drag comes before the release.
  if (!std::exchange(touch.isPressed, false)) return;
  touch.pointer.delta = {};
  if (touch.isDragging) Tell(touch.hit.node, &PointerHandler::OnDragEnd, touch.pointer);
  Tell(touch.hit.node, &PointerHandler::OnRelease, touch.pointer);
}

void PointerDispatch::Hover() {
  const Vec2 position = Input::PointerPosition();
  // A pointer at rest is not judged again, which saves a walk through the roots.
  if (std::exchange(hoveredAt_, position) == position) return;
  const Hit hit = HitAt(position);
  const Handle<Node> node = Answers(hit) ? hit.node : nullptr;
  if (node == hovered_) return;
  // The new node is stored before anyone is told, and the old one hears that it was left before
  // the new one hears that it was entered.
  Tell(std::exchange(hovered_, node), &PointerHandler::OnHover, false);
  Tell(node, &PointerHandler::OnHover, true);
}

void PointerDispatch::Wheel() {
  if (Input::Wheel() == 0) return;
  const Hit hit = HitAt(Input::PointerPosition());
  // Prefers the nearest vertical view, but settles for a horizontal one if there is no other.
  const auto view = ViewToScroll(hit.node, ScrollView::Axis::Vertical);
  if (view && hit.interactable) view->Wheel(Input::Wheel());
}

}  // namespace engine
