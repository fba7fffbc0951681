#pragma once

#include "engine/scene/node.hpp"

namespace engine {

enum class InputGroup {
  Widgets,
  Canvas,
  Overlay,  // the only one that is heard while Input::SetBlocked holds: a video's own controls
};

// What the widgets make of the pointer. Points are in the 720 x 1280 screen, origin bottom left.
namespace UIInput {

// The node of the topmost widget that would take a press there; absent if none would.
Handle<Node> NodeAt(Vec2 screenPoint);
inline bool IsOver(Vec2 screenPoint) { return static_cast<bool>(NodeAt(screenPoint)); }
// Whether a widget took this finger when it came down. It holds through the frame in which the finger lifts.
bool HasTaken(int finger);
// Whether a widget took the finger, or lies under it now.
bool IsFingerOver(int finger);
// The same for the first finger, or for the hovering mouse.
bool IsPointerOver();

// The group's roots let the pointer through, until it is enabled again or `owner` is destroyed.
void DisableGroup(InputGroup group, Handle<Object> owner);
void EnableGroup(InputGroup group);
bool IsGroupEnabled(InputGroup group);

}  // namespace UIInput
}  // namespace engine
