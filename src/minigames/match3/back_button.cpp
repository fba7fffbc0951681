/*
 * Sends a press of Escape to one button: of those a finger could click at that moment, the one
 * whose component was enabled last. Components stand in a shared list while enabled, and the first
 * to update in a frame with the press decides for them all. Apart from that, a button's click is
 * given its sound through AudioAssistant.
 */
#include "minigames/match3/back_button.hpp"

#include <algorithm>
#include <vector>

#include "engine/core/time.hpp"
#include "engine/input/input.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/panel.hpp"
#include "engine/ui/ui_input.hpp"
#include "engine/ui/widget.hpp"
#include "look/buttons.hpp"
#include "look/squash.hpp"
#include "minigames/match3/audio_assistant.hpp"

namespace match3 {

using namespace engine;

namespace {

std::vector<Handle<AndroidBackButton>>& Enabled() {
  static std::vector<Handle<AndroidBackButton>> enabled;
  return enabled;
}

// No fade group around it holds its widgets back.
bool Answers(Handle<Node> node) {
  // The walk starts at the node itself, so one Panel that is not interactable, at any level, is
  // enough to refuse.
  for (; node; node = node->Parent()) {
    if (const auto group = node->Get<Panel>(); group && !group->interactable) return false;
  }
  return true;
}

bool IsWithin(Handle<Node> node, const Handle<Node>& ancestor) {
  for (; node; node = node->Parent()) {
    if (node == ancestor) return true;
  }
  return false;
}

}  // namespace

void AndroidBackButton::OnCreate() {
  if (!button) button = node->Get<Button>();
}

void AndroidBackButton::OnEnable() {
  enabledAt_ = ++enablings_;
  Enabled().push_back(Handle<AndroidBackButton>(this));
}

void AndroidBackButton::OnDisable() {
  std::erase_if(Enabled(), [this](const Handle<AndroidBackButton>& b) { return !b || b.Peek() == this; });
}

bool AndroidBackButton::IsReachable() const {
  if (!button || !button->IsActiveAndEnabled() || !button->interactable || !Answers(button->node)) return false;
  // A hit on a child of the button, such as its label, counts as a hit on the button.
  return IsWithin(UIInput::NodeAt(UIToScreen(button->node->Position())), button->node);
}

void AndroidBackButton::Update() {
  // handledFrame_ is shared by all instances and is claimed even when no button proves reachable.
  // Without it each enabled component would raise a click for the same press.
  if (!Input::KeyPressed(Key::Escape) || handledFrame_ == Time::FrameCount()) return;
  handledFrame_ = Time::FrameCount();
  // One click a press: the window in front, which is the latest opened of those that a finger could reach.
  Handle<AndroidBackButton> front;
  for (const Handle<AndroidBackButton>& candidate : Enabled()) {
    if (candidate && candidate->IsReachable() && (!front || candidate->enabledAt_ > front->enabledAt_)) {
      front = candidate;
    }
  }
  if (front) front->button->onClick.Raise();
}

void ButtonSound::Start() {
  const auto squash = node->Get<look::Squash>();
  const auto button = node->Get<Button>();
  if (!button) return;
  if (squash) squash->sound.clear();  // one sound a click
  button->onClick.Add(Handle<ButtonSound>(this), [](ButtonSound&) { AudioAssistant::Shot(kSound); });
}

}  // namespace match3
