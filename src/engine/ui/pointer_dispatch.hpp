#pragma once

#include <vector>

#include "engine/input/input.hpp"
#include "engine/scene/system.hpp"
#include "engine/ui/pointer_handler.hpp"
#include "engine/ui/ui_input.hpp"

namespace engine {

class ScrollView;

// Turns the frame's fingers, hover and wheel into notices for the widgets under them.
class PointerDispatch : public System {
 public:
  struct Hit {
    Handle<Node> node;
    InputGroup group = InputGroup::Widgets;
    bool interactable = false;
  };

  // For each input group, whoever has switched it off.
  std::array<Handle<Object>, 3> disabledBy;

  Hit HitAt(Vec2 screenPoint) const;
  bool HasTaken(int finger) const;

  void Pointer() override;

 private:
  // A finger that came down on a widget.
  struct Touch {
    PointerEvent pointer;  // as last told
    Hit hit;
    Handle<ScrollView> scrolling = {};
    bool isPressed = false;  // the node was told of the press, and not yet of the release
    bool isDragging = false;
    bool canClick = false;
    bool canRefuse = false;  // it would click, but for a handler that said no
    bool isOver = false;     // lifted or cancelled
  };

  bool IsHeard(InputGroup group) const;
  void Press(const Finger& finger);
  void Move(Touch& touch, Vec2 position);
  void BeginDrag(Touch& touch, Vec2 position);
  void Lift(Touch& touch);
  bool EndsOnItsWidget(const Touch& touch) const;
  void Cancel(Touch& touch);
  void ReleaseNode(Touch& touch);
  void Hover();
  void Wheel();

  std::vector<Touch> touches_;
  Handle<Node> hovered_;
  Vec2 hoveredAt_;
};

}  // namespace engine
