/*
 * Answers which fingers and points the interface claims, and switches input groups off and on, all
 * through the state of one shared PointerDispatch.
 */
#include "engine/ui/ui_input.hpp"

#include <algorithm>

#include "engine/ui/pointer_dispatch.hpp"

namespace engine::UIInput {
namespace {

PointerDispatch& Dispatch() { return System::Use<PointerDispatch>(); }

Handle<Object>& DisablerOf(InputGroup group) { return Dispatch().disabledBy[static_cast<int>(group)]; }

}  // namespace

Handle<Node> NodeAt(Vec2 screenPoint) { return Dispatch().HitAt(screenPoint).node; }

bool HasTaken(int finger) { return Dispatch().HasTaken(finger); }

bool IsFingerOver(int finger) {
  const std::vector<Finger>& fingers = Input::Fingers();
  const auto found = std::ranges::find(fingers, finger, &Finger::id);
  // A finger that is no longer listed has no position to test, and counts only if it was taken.
  return HasTaken(finger) || (found != fingers.end() && IsOver(found->position));
}

bool IsPointerOver() {
  const std::vector<Finger>& fingers = Input::Fingers();
  return fingers.empty() ? IsOver(Input::PointerPosition()) : IsFingerOver(fingers.front().id);
}

// A group has one slot, so a later owner replaces the earlier one, and a single EnableGroup clears
// it.
void DisableGroup(InputGroup group, Handle<Object> owner) { DisablerOf(group) = owner; }

void EnableGroup(InputGroup group) { DisablerOf(group) = nullptr; }

bool IsGroupEnabled(InputGroup group) { return !DisablerOf(group); }

}  // namespace engine::UIInput
