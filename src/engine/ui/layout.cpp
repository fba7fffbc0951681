/*
 * Keeps the children of a layout node in place and measures the widgets of a subtree. A layout
 * remembers the children, settings and pivot it last placed with, and places again only when one
 * of them differs. Measuring first brings the layouts on its way up to date, since the box depends
 * on where they put their children.
 */
#include "engine/ui/layout.hpp"

#include "engine/ui/grid.hpp"

namespace engine {
namespace {

// Works through local poses, so that it also holds inside a window that is scaled to nothing.
void Measure(const Node& node, const Mat4& transform, std::optional<Rect>& box) {
  const auto include = [&](const Rect& rect) {
    const Rect placed = BoxAround(rect, transform);
    box = box ? BoxAround(*box, placed) : placed;
  };
  if (const auto widget = node.Get<Widget>(); widget && widget->IsEnabled()) {
    include(widget->LocalRect());
    if (widget->clipsChildren) return;
  }
  const auto layout = node.Get<Layout>();
  if (layout && layout->IsEnabled()) layout->RepositionIfChanged();
  const auto grid = layout.As<Grid>();
  for (const Handle<Node>& child : ActiveChildren(node)) {
    // The cell counts in place of the child, whose own subtree is not measured.
    if (grid) {
      include(Rect::Around(child->LocalPosition(), grid->CellSize()));
    } else {
      Measure(*child, transform * Compose(child->LocalPosition(), child->LocalRotation(), child->LocalScale()), box);
    }
  }
}

}  // namespace

void Layout::Reposition() {
  placed_ = ActiveChildren(*node);
  placedWith_ = CurrentSettings();
  placedAbout_ = pivot;
  treeVersion_ = Node::TreeVersion();
  if (!placed_.empty()) Place(placed_);
}

void Layout::RepositionIfChanged() {
  // The version stands for the whole tree, so a change is only a hint. It spares building the
  // child list in quiet frames, and storing it at once keeps the next check cheap.
  const bool treeChanged = std::exchange(treeVersion_, Node::TreeVersion()) != Node::TreeVersion();
  if (placedWith_ != CurrentSettings() || placedAbout_ != pivot || (treeChanged && placed_ != ActiveChildren(*node))) {
    Reposition();
  }
}

void Layout::PlaceInBlock(Node& item, Vec2 fromTopLeft, Vec2 blockSize) const {
  // With the pivot at the top middle, a block of 300 x 200 has its top left at (-150, 0), and an
  // item 50 right and 40 down lands at (-100, -40).
  const Vec2 topLeft = (Pivot::kTopLeft - pivot) * blockSize;
  item.SetLocalPosition({topLeft.x + fromTopLeft.x, topLeft.y - fromTopLeft.y, item.LocalPosition().z});
}

std::vector<Handle<Node>> ActiveChildren(const Node& node) {
  std::vector<Handle<Node>> children = node.Children();
  std::erase_if(children, [](const Handle<Node>& child) { return !child->IsActiveSelf(); });
  return children;
}

std::optional<Rect> MeasureWidgets(Handle<Node> node) {
  std::optional<Rect> box;
  Measure(*node, Mat4(1), box);
  return box;
}

}  // namespace engine
