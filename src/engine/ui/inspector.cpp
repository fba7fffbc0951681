/*
 * Lists the controls on the screen and tells where each can be pressed. Survey goes through the
 * placed widgets and merges those that belong to one node into a single control, which
 * VisibleControls and Find then select from. TapPoint and Cover ask UIInput which node lies at a
 * point, and Reaches decides whether a hit there counts for the control.
 */
#include "engine/ui/inspector.hpp"

#include <algorithm>
#include <unordered_map>

#include "engine/ui/label.hpp"
#include "engine/ui/placement.hpp"
#include "engine/ui/scroll_view.hpp"
#include "engine/ui/ui_root.hpp"

namespace engine::Inspector {
namespace {

// Builds the list of controls from the widgets, lowest first.
class Survey {
 public:
  // An empty name asks for all of them.
  Survey(std::string_view name, OutOfView outOfView) : name_(name) {
    for (const Handle<UIRoot>& root : ScreenRoots()) {
      for (const Placement& placement : PlaceWidgets(*root, outOfView)) {
        if (placement.widget) Add(placement, root->node);
      }
    }
  }

  std::vector<Control> controls;

 private:
  // Credits the widget to its own node and to the nodes above it, up to the root, so that a group
  // with no widget gets the extent of its contents.
  void Add(const Placement& placement, Handle<Node> root) {
    const Handle<Node> own = placement.widget->node;
    for (Handle<Node> node = own;; node = node->Parent()) {
      if (name_.empty() || node->name == name_) {
        const bool takesPointer = node == own && placement.TakesPointer();
        // An ancestor with a widget is left to its own placement, so its children do not widen its
        // rectangle.
        const bool counts = node == own || !node->Get<Widget>();
        if (counts && (takesPointer || node->name.find('/') != std::string::npos))
          Include(node, placement, takesPointer);
      }
      if (node == root) return;
    }
  }

  void Include(Handle<Node> node, const Placement& placement, bool takesPointer) {
    const Rect rect = placement.widget->ScreenRect();
    const Rect clip = Rect::Around(UIToScreen({placement.clip.Center(), 0}), placement.clip.Size());
    const Rect visible = rect.Intersection(clip);

    // A node met again through another widget widens its existing control instead of adding a
    // second one.
    const auto [entry, isNew] = indices_.try_emplace(node.Peek(), controls.size());
    if (isNew) {
      const auto label = node->GetInChildren<Label>();
      controls.push_back({node, node->name, rect, {}, label ? label->GetText() : ""});
    }
    Control& control = controls[entry->second];
    control.rect = BoxAround(control.rect, rect);
    control.takesPointer |= takesPointer;
    // Parts that are clipped away must not stretch the visible area, and the first visible part
    // replaces the empty rectangle.
    if (!visible.IsEmpty())
      control.visibleRect = control.IsVisible() ? BoxAround(control.visibleRect, visible) : visible;
  }

  std::string_view name_;
  std::unordered_map<const Node*, size_t> indices_;
};

// A part with no stable name of its own, such as the lock over a cell.
bool IsPartOf(Handle<Node> part, Handle<Node> control) {
  while (part && part != control && part->name.find('/') == std::string::npos) part = part->Parent();
  return part == control;
}

// A press on a button's label is the button's, and a press on a button inside a named group is the group's.
bool Reaches(Handle<Node> hit, const Control& control) {
  if (control.takesPointer) return IsPartOf(hit, control.node);
  // For a control that takes no pointer itself, hitting nothing counts too, as does hitting
  // something around it.
  return !hit || hit->IsInside(control.node) || control.node->IsInside(hit);
}

// Whether a press would reach it, at least once it has been scrolled into view.
bool IsUncovered(const Control& control) {
  if (control.IsVisible()) return TapPoint(control).has_value();
  for (Handle<Node> node = control.node; node; node = node->Parent()) {
    const auto view = node->Get<ScrollView>();
    // An out-of-view control is judged by a scroll view around it, which counts as uncovered when
    // the hit at its centre lies inside.
    const Handle<Node> hit = view ? UIInput::NodeAt(view->ScreenRect().Center()) : nullptr;
    if (hit && hit->IsInside(node)) return true;
  }
  return false;
}

}  // namespace

std::vector<Control> VisibleControls() {
  std::vector<Control> controls = Survey({}, OutOfView::Skip).controls;
  std::erase_if(controls, [](const Control& control) { return !control.IsVisible(); });
  return controls;
}

std::optional<Control> Find(std::string_view name) {
  // Survey would take an empty name as a request for everything.
  if (name.empty()) return std::nullopt;
  const std::vector<Control> named = Survey(name, OutOfView::Include).controls;
  if (named.empty()) return std::nullopt;
  if (named.size() == 1) return named.front();
  const auto rank = [](const Control& control) { return std::pair(IsUncovered(control), control.IsVisible()); };
  // Being uncovered outranks being visible. max_element returns the first of equals, so going
  // backwards prefers the control listed last, which is the uppermost.
  return *std::ranges::max_element(named.rbegin(), named.rend(), {}, rank);
}

void ScrollIntoView(const Control& control) {
  for (Handle<Node> node = control.node ? control.node->Parent() : nullptr; node;
       node = node ? node->Parent() : nullptr) {
    // Inner views scroll before outer ones, and the outer ones then reveal the control where it
    // has come to lie.
    if (const auto view = node->Get<ScrollView>()) view->Reveal(control.node);
  }
}

// Tries the centre first, then eight points around it at 20, 50 and 80 percent of the visible
// rectangle, and returns the first that reaches the control.
std::optional<Vec2> TapPoint(const Control& control) {
  if (!control.node || !control.IsVisible()) return std::nullopt;
  for (const float y : {0.5f, 0.8f, 0.2f}) {
    for (const float x : {0.5f, 0.2f, 0.8f}) {
      const Vec2 point = control.visibleRect.Min() + Vec2(x, y) * control.visibleRect.Size();
      if (Reaches(UIInput::NodeAt(point), control)) return point;
    }
  }
  // A backdrop shows only around what stands on it.
  for (const Vec2& corner : {Pivot::kBottomLeft, Pivot::kTopRight}) {
    // One tenth of the way from corner to centre: in a 200 by 100 rectangle the lower probe is
    // (10, 5) from the corner.
    const Vec2 point = control.visibleRect.Min() + Lerp(corner, Pivot::kCenter, 0.1f) * control.visibleRect.Size();
    if (Reaches(UIInput::NodeAt(point), control)) return point;
  }
  return std::nullopt;
}

// Looks at the centre alone, so it can name a node even when TapPoint finds a free spot elsewhere.
// Null can mean that the centre is reached, that nothing was hit or that the control is not
// visible.
Handle<Node> Cover(const Control& control) {
  if (!control.node || !control.IsVisible()) return nullptr;
  const Handle<Node> hit = UIInput::NodeAt(control.visibleRect.Center());
  return Reaches(hit, control) ? nullptr : hit;
}

}  // namespace engine::Inspector
