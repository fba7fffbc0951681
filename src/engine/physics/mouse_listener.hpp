#pragma once

namespace engine {

// Inherited by a component to hear of the pointer (the mouse, or the first finger) over a 2D or 3D collider of its
// node, or of the body on its node. It is seen through the topmost camera that shows one. Nothing is pressed or
// entered through a widget. Notices come before Update, at any time scale.
class MouseListener {
 public:
  virtual void OnMouseEnter() {}
  virtual void OnMouseExit() {}
  virtual void OnMouseDown() {}
  virtual void OnMouseDrag() {}   // in every later frame of that press, wherever the pointer is
  virtual void OnMouseClick() {}  // lifted over the node that was pressed; OnMouseUp follows
  virtual void OnMouseUp() {}     // lifted anywhere, or cancelled

 protected:
  MouseListener();
  MouseListener(const MouseListener&) : MouseListener() {}
  virtual ~MouseListener();
};

}  // namespace engine
