/*
 * Flattens the tree below a root into a list of what it shows, lowest first. The walk goes depth
 * first and hands clip, fade and panel settings down by value, so siblings do not affect each
 * other; only the mask count is shared. A sort by lift and then depth follows, with tree order
 * deciding between equals.
 */
#include "engine/ui/placement.hpp"

#include <algorithm>
#include <utility>

#include "engine/core/log.hpp"
#include "engine/ui/grid.hpp"
#include "engine/ui/panel.hpp"
#include "engine/ui/pointer_handler.hpp"
#include "engine/ui/ui_mask.hpp"
#include "engine/ui/ui_root.hpp"

namespace engine {
namespace {

constexpr float kInvisible = 0.002f;
// A cell's child may reach a whole cell beyond it on every side.
constexpr float kCellReach = 3;

class Walk {
 public:
  Walk(const UIRoot& root, OutOfView outOfView) : root_(root), culls_(outOfView == OutOfView::Skip && !root.inWorld) {}

  std::vector<Placement> placed;

  void Visit(const Node& node, Placement inherited) {
    if (!node.IsActiveSelf() || !InheritPanels(node, inherited)) return;

    // Each widget starts from what the node inherited, while the children get the product of all:
    // with 0.5 from above and widgets of 0.8 and 0.5, those are at 0.4 and 0.25, and the children
    // at 0.2.
    Placement below = inherited;
    const Grid* grid = nullptr;
    for (int i = 0; i < node.ComponentCount(); ++i) {
      Component& component = node.ComponentAt(i);
      if (!component.IsEnabled() || &component == &root_) continue;
      Placement own = inherited;
      if ((own.widget = dynamic_cast<Widget*>(&component))) {
        own.alpha *= own.widget->alpha;
        below.alpha *= own.widget->alpha;
        if (own.widget->clipsChildren) {
          // Narrows the clip for the children only; the widget itself keeps the inherited one. A
          // turned widget clips by the upright box around it.
          below.clip = below.clip.Intersection(BoxAround(own.widget->LocalRect(), node.LocalToWorld()));
        }
        if (const auto* mask = dynamic_cast<const UIMask*>(own.widget)) {
          below.clip = below.clip.Intersection(BoxAround(own.widget->LocalRect(), node.LocalToWorld()));
          if (!inherited.mask) {
            own.writesMask = below.mask = ++masks_;
          } else if (!std::exchange(mask->isNestingReported, true)) {
            Log::Error("The mask {} lies within another: it clips by its rectangle alone", node.Path());
          }
        }
        if (own.alpha > kInvisible) placed.push_back(own);
      } else if (!root_.inWorld && (own.drawable = dynamic_cast<Drawable*>(&component))) {
        placed.push_back(own);
      } else if (!grid) {
        grid = dynamic_cast<const Grid*>(&component);
      }
    }
    // With nothing left of the clip the subtree is skipped, but only when culling: a caller that
    // asks for what is out of view still gets it.
    if (below.alpha > kInvisible && !(culls_ && below.clip.IsEmpty())) VisitChildren(node, below, grid);
  }

 private:
  // Answers false at another root, which stands by itself.
  bool InheritPanels(const Node& node, Placement& state) const {
    for (int i = 0; i < node.ComponentCount(); ++i) {
      const Component& component = node.ComponentAt(i);
      if (const auto* panel = dynamic_cast<const Panel*>(&component); panel && panel->IsEnabled()) {
        state.alpha *= panel->alpha;
        state.lift += panel->lift;
        // A panel further down cannot switch these back on. Lifts, in contrast, add up: 10 and
        // then 5 give 15.
        state.interactable &= panel->interactable;
        state.blocksPointer &= panel->blocksPointer;
        state.isDrawn &= panel->isDrawn;
      } else if (&component != &root_ && dynamic_cast<const UIRoot*>(&component)) {
        return false;
      }
    }
    return true;
  }

  void VisitChildren(const Node& node, const Placement& inherited, const Grid* grid) {
    const Mat4& toWorld = node.LocalToWorld();
    for (int i = 0; i < node.ChildCount(); ++i) {
      const Node& child = *node.Child(i);
      if (grid && culls_) {
        // The longer side serves for both axes. A cell of 100 x 80 gives a box of 300 x 300 about
        // the child's position, and a child whose box misses the clip is passed over with all
        // below it.
        const Vec2 cell(std::max(grid->cellWidth, grid->cellHeight));
        const Rect reach = BoxAround(Rect::Around(child.LocalPosition(), cell * kCellReach), toWorld);
        if (!reach.Overlaps(inherited.clip)) continue;
      }
      Visit(child, inherited);
    }
  }

  const UIRoot& root_;
  const bool culls_;
  int masks_ = 0;
};

}  // namespace

bool Placement::TakesPointer() const {
  // Whether it is interactable does not matter here: such a widget still stops the pointer.
  if (!widget || !blocksPointer || widget->ignoresPointer) return false;
  return widget->takesPointer || widget->node->Get<PointerHandler>();
}

bool Placement::Contains(Vec2 screenPoint) const {
  // Needs a widget, so ask TakesPointer first. The margin widens the widget's own rectangle on
  // every side, but never reaches past the clip.
  if (!clip.Contains(ScreenToUI(screenPoint))) return false;
  const Rect rect = widget->LocalRect();
  return Rect::Around(rect.Center(), rect.Size() + 2 * widget->pointerMargin).Contains(widget->LocalPoint(screenPoint));
}

std::vector<Placement> PlaceWidgets(const UIRoot& root, OutOfView outOfView) {
  Walk walk(root, outOfView);
  walk.Visit(*root.node, {});
  const auto rank = [](const Placement& each) { return std::pair(each.lift, each.widget ? each.widget->depth : 0); };
  // The sort must be stable, or widgets of equal rank would lose their tree order. Lift outweighs
  // any depth.
  if (!std::ranges::is_sorted(walk.placed, {}, rank)) std::ranges::stable_sort(walk.placed, {}, rank);
  // A member is not moved on return by itself; without this the list would be copied.
  return std::move(walk.placed);
}

}  // namespace engine
