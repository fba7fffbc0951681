#pragma once

#include "engine/ui/widget.hpp"

namespace engine {

// Places the active children of its node: each time it is enabled, and whenever they or its settings have changed. In
// between they may be moved freely.
class Layout : public Component {
 public:
  Vec2 pivot = Pivot::kTop;  // the point of the whole block that lies on the node

  void Reposition();
  void RepositionIfChanged();

  void OnEnable() override { Reposition(); }
  void LateUpdate() override { RepositionIfChanged(); }

 protected:
  using Settings = std::array<float, 4>;

  virtual void Place(const std::vector<Handle<Node>>& items) = 0;
  virtual Settings CurrentSettings() const = 0;
  // `fromTopLeft` counts right and down.
  void PlaceInBlock(Node& item, Vec2 fromTopLeft, Vec2 blockSize) const;

 private:
  std::vector<Handle<Node>> placed_;
  Settings placedWith_{};
  Vec2 placedAbout_;
  uint64_t treeVersion_ = 0;
};

std::vector<Handle<Node>> ActiveChildren(const Node& node);

// The box around the widgets on and below a node, in that node's space. A grid counts as its whole cells, and what a
// widget clips does not count.
std::optional<Rect> MeasureWidgets(Handle<Node> node);

}  // namespace engine
