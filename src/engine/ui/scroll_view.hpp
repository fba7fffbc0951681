#pragma once

#include <functional>

#include "engine/core/event.hpp"
#include "engine/ui/pointer_handler.hpp"
#include "engine/ui/widget.hpp"

namespace engine {

// A window onto its content, which a drag or the wheel moves along one axis. It runs on real time, and stays at its
// start while the content is being filled, until something scrolls it.
//
//   auto list = node->Add<ScrollView>();
//   list->size = {680, 800};
//   list->Content()->Add<Grid>()->maxPerLine = 3;
class ScrollView : public Widget {
 public:
  enum class Axis { Horizontal, Vertical };

  Axis axis = Axis::Vertical;
  float padding = 0;         // before the first item and after the last
  float alignment = 0;       // where content that fits rests: 0 at the top or left, 0.5 in the middle
  bool draggable = true;     // off: only code moves it, and nothing holds it within its ends
  bool snapToItems = false;  // comes to rest with an item in the middle
  bool wrapAround = false;   // the first item follows the last; needs a Grid
  // For a view that is not dragged but moves its content itself: how it shows an item that `Reveal` asks for.
  std::function<void(Handle<Node> item)> revealer;
  Event<Handle<Node>> onCentered;

  ScrollView();

  // The child that moves; made on first use. The items are its children, or those of a layout on its only child.
  Handle<Node> Content();

  // The content's local position along the axis. Setting it stops any motion, and is not limited.
  float Offset();
  void SetOffset(float offset);
  // Back to the top or the left.
  void ResetPosition();
  // Glides until the node is in the middle, or as near as the ends allow, and then raises `onCentered`.
  void CenterOn(Handle<Node> item);
  void CenterOnAtOnce(Handle<Node> item);
  Handle<Node> Centered() const { return centered_; }  // the latest node that it was sent to
  // Comes to rest, and moves at once by as little as shows all of the node.
  void Reveal(Handle<Node> item);
  bool IsMoving() const { return motion_ != Motion::Resting; }
  // How much of the content lies beyond the far end, below or to the right; 0 when it all fits.
  float HiddenPastEnd();

  // For the pointer's dispatch. Catch stops a coasting view, and answers whether it was going fast.
  bool Catch();
  void BeginDrag();
  void Drag(const PointerEvent& pointer);
  void EndDrag();
  void Wheel(float notches);
  bool IsDragged() const { return motion_ == Motion::Dragged; }

  void LateUpdate() override;
  void OnDisable() override;

 private:
  enum class Motion { Resting, Dragged, Coasting, Gliding };
  struct Range {
    float min, max;

    float Clamped(float offset) const { return Clamp(offset, min, max); }
  };

  int Along() const { return axis == Axis::Horizontal ? 0 : 1; }
  Handle<Node> ItemsParent();
  Range Limits();
  float StartOffset();
  float OffsetCentering(Handle<Node> item);
  Handle<Node> ItemNearest(float offset);
  void MoveTo(float offset);
  void WrapItems();
  void GlideTo(float offset, Handle<Node> item);
  float GlideTarget();
  void Arrive();
  void Coast(float seconds);
  void Rest();

  Handle<Node> content_;
  Handle<Node> centered_;
  Handle<Node> glideItem_;
  Motion motion_ = Motion::Resting;
  float velocity_ = 0;
  float dragged_ = 0;  // in this frame
  float glideOffset_ = 0;
  bool isAtStart_ = true;
  uint64_t treeVersion_ = 0;
};

// Centres a scroll view when its node is clicked.
class CenterOnClick : public Component, public PointerHandler {
 public:
  Handle<Node> target;  // inside the view; this node when absent

  void OnClick() override;
};

}  // namespace engine
