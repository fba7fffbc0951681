#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/node.hpp"

// The screen as a script sees it. A control is a node below a UIRoot that takes the pointer, or whose name has a '/'.
// Points are in the 720 x 1280 screen, origin bottom left. Nothing here needs a frame to have been drawn.
namespace engine::Inspector {

struct Control {
  Handle<Node> node;
  std::string name;
  Rect rect;         // of its widget; without one, of the widgets below it
  Rect visibleRect;  // what the screen and the clips leave of that; empty when it is out of view
  std::string text;  // of its own label, or of the first one below it
  bool takesPointer = false;

  bool IsVisible() const { return !visibleRect.IsEmpty(); }
};

// Those that are shown and in view, whether or not something lies over them; lowest first.
std::vector<Control> VisibleControls();

// A control that is shown, also if it is out of view. Of several with one name, the topmost that nothing covers.
std::optional<Control> Find(std::string_view name);

// Brings the scroll views around it to rest with the control in view. Find it again for its new place.
void ScrollIntoView(const Control& control);

// A point at which a press reaches the control, the middle if possible. Nothing while it is out of view or covered.
std::optional<Vec2> TapPoint(const Control& control);
// The node that takes a press on the control's middle in its stead; absent if none does.
Handle<Node> Cover(const Control& control);

}  // namespace engine::Inspector
