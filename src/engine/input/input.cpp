/*
 * Turns what the host feeds between frames into one steady picture per frame. Feed queues touches
 * and key changes; Loop::BeginFrame applies as many as the frame can show and leaves the rest
 * queued. Touches first update the raw fingers, from which the seen ones are copied or, while
 * input is blocked, cancelled; the pointer is one of the seen. All of it lives in one `state`
 * without a lock, so feeding and reading must share a thread.
 */
#include "engine/input/input.hpp"

#include <algorithm>
#include <bitset>
#include <cctype>
#include <deque>
#include <string>
#include <utility>

namespace engine {

std::optional<Key> KeyNamed(std::string_view name) {
  // In the order of Key from Left on, as the index is added to Key::Left: "space" is at 4, and
  // Left + 4 is Space.
  static constexpr std::string_view kNames[] = {"left",    "right",  "up",         "down",       "space",
                                                "enter",   "escape", "backspace",  "tab",        "shift",
                                                "control", "alt",    "rightmouse", "middlemouse"};
  const auto after = [](Key first, auto offset) { return static_cast<Key>(static_cast<int>(first) + offset); };
  std::string lower;
  for (const unsigned char c : name) lower += static_cast<char>(std::tolower(c));
  if (lower == "return") return Key::Enter;
  if (lower == "ctrl") return Key::Control;
  if (lower.size() == 1 && lower[0] >= 'a' && lower[0] <= 'z') return after(Key::A, lower[0] - 'a');
  if (lower.size() == 1 && lower[0] >= '0' && lower[0] <= '9') return after(Key::Digit0, lower[0] - '0');
  const auto* found = std::find(std::begin(kNames), std::end(kNames), lower);
  if (found == std::end(kNames)) return {};
  return after(Key::Left, found - kNames);
}

namespace Input {
namespace {

using Keys = std::bitset<static_cast<size_t>(Key::kCount)>;

struct Touch {
  int id;
  FingerPhase phase;
  Vec2 position;
};

struct State {
  std::deque<Touch> touches;
  std::deque<std::pair<Key, bool>> keyChanges;
  float fedWheel = 0;
  std::optional<Vec2> fedHover;

  // `raw` follows the touches even while blocked; `seen` is what the game is shown.
  std::vector<Finger> raw;
  std::vector<Finger> seen;
  int pointerId = -1;
  Vec2 pointerPosition;
  float wheel = 0;
  Keys keys;
  Keys keysBefore;
  bool isBlocked = false;
} state;

Finger* WithId(std::vector<Finger>& fingers, int id) {
  const auto found = std::find_if(fingers.begin(), fingers.end(), [&](const Finger& f) { return f.id == id; });
  return found == fingers.end() ? nullptr : &*found;
}

// False if the touch has to wait for the next frame: a finger does one of pressing, moving and lifting in each.
bool Apply(const Touch& touch) {
  Finger* finger = WithId(state.raw, touch.id);
  if (!finger) {
    if (touch.phase == FingerPhase::Began) {
      state.raw.push_back({touch.id, touch.phase, touch.position, touch.position, touch.position});
    }
    return true;
  }
  // Pressed or lifted in this frame already, so the next touch waits. Moves do not make each other
  // wait: after several in a frame the last position counts.
  if (finger->phase == FingerPhase::Began || !finger->IsDown()) return false;
  if (touch.phase == FingerPhase::Began || touch.phase == FingerPhase::Moved) {
    finger->position = touch.position;
    finger->phase = finger->position == finger->previous ? FingerPhase::Stationary : FingerPhase::Moved;
  } else {
    finger->phase = touch.phase;
  }
  return true;
}

void AdvanceRawFingers() {
  std::erase_if(state.raw, [](const Finger& finger) { return !finger.IsDown(); });
  for (Finger& finger : state.raw) {
    finger.phase = FingerPhase::Stationary;
    finger.previous = finger.position;
  }
  // One waiting touch holds back the later ones of its finger, which keeps their order; other
  // fingers go on. A down, up and down fed at once take three frames: Began, Ended, Began.
  std::bitset<kMaxFingers> isWaiting;
  std::erase_if(state.touches, [&](const Touch& touch) {
    if (!isWaiting[touch.id] && !Apply(touch)) isWaiting[touch.id] = true;
    return !isWaiting[touch.id];
  });
}

void AdvanceSeenFingers() {
  std::erase_if(state.seen, [](const Finger& finger) { return !finger.IsDown(); });
  if (!WithId(state.seen, state.pointerId)) state.pointerId = -1;
  for (const Finger& finger : state.raw) {
    if (Finger* seen = WithId(state.seen, finger.id)) {
      *seen = finger;
      // Listed as cancelled for one frame, then erased. It is not added again while it stays down,
      // as that takes Began.
      if (state.isBlocked) seen->phase = FingerPhase::Cancelled;
    } else if (finger.phase == FingerPhase::Began && !state.isBlocked) {
      // Only a finger that finds the list empty becomes the pointer: if it lifts while a second is
      // down, the second does not take over.
      if (state.seen.empty()) state.pointerId = finger.id;
      state.seen.push_back(finger);
    }
  }
}

void AdvanceKeys() {
  state.keysBefore = state.keys;
  for (; !state.keyChanges.empty(); state.keyChanges.pop_front()) {
    const auto key = static_cast<size_t>(state.keyChanges.front().first);
    // A key that has changed in this frame ends the loop, and the changes behind it wait too,
    // whatever their key. Space down, Space up, A down shows Space pressed in one frame, then its
    // release together with A.
    if (state.keys[key] != state.keysBefore[key]) return;
    state.keys[key] = state.keyChanges.front().second;
  }
}

// Null when pointerId is -1, as Queue lets no such id in.
const Finger* Pointer() { return WithId(state.seen, state.pointerId); }

bool IsKey(Key key, bool before, bool now) {
  const auto index = static_cast<size_t>(key);
  return !state.isBlocked && state.keysBefore[index] == before && state.keys[index] == now;
}

void Queue(int id, FingerPhase phase, Vec2 position = {}) {
  if (id >= 0 && id < kMaxFingers && IsFinite({position, 0})) state.touches.push_back({id, phase, position});
}

}  // namespace

const std::vector<Finger>& Fingers() { return state.seen; }
const std::vector<Finger>& RawFingers() { return state.raw; }

bool PointerPressed() { return Pointer() && Pointer()->phase == FingerPhase::Began; }
bool PointerHeld() { return Pointer() && Pointer()->IsDown(); }
bool PointerReleased() { return Pointer() && !Pointer()->IsDown(); }
Vec2 PointerPosition() { return state.pointerPosition; }
float Wheel() { return state.isBlocked ? 0 : state.wheel; }

bool KeyPressed(Key key) { return IsKey(key, false, true); }
bool KeyHeld(Key key) { return KeyPressed(key) || IsKey(key, true, true); }
bool KeyReleased(Key key) { return IsKey(key, true, false); }

// Wheel and keys fall silent at once; the fingers are cancelled by the next BeginFrame.
void SetBlocked(bool isBlocked) { state.isBlocked = isBlocked; }
bool IsBlocked() { return state.isBlocked; }

void Feed::FingerDown(int id, Vec2 position) { Queue(id, FingerPhase::Began, position); }
void Feed::FingerMove(int id, Vec2 position) { Queue(id, FingerPhase::Moved, position); }
void Feed::FingerUp(int id) { Queue(id, FingerPhase::Ended); }
void Feed::Hover(Vec2 position) { state.fedHover = position; }
void Feed::Wheel(float notches) { state.fedWheel += notches; }
void Feed::KeyChange(Key key, bool isDown) { state.keyChanges.emplace_back(key, isDown); }

void Feed::CancelAll() {
  // Presses still queued are dropped unseen; fingers already down get a cancel that the next
  // BeginFrame applies.
  state.touches.clear();
  for (const Finger& finger : state.raw) Queue(finger.id, FingerPhase::Cancelled);
  state.keyChanges.clear();
  state.keys.reset();
}

void Loop::Reset() { state = {}; }

void Loop::BeginFrame() {
  // Raw fingers go first, as the seen ones are copied from them.
  AdvanceRawFingers();
  AdvanceSeenFingers();
  AdvanceKeys();
  state.wheel = std::exchange(state.fedWheel, 0);
  if (const auto hover = std::exchange(state.fedHover, {})) state.pointerPosition = *hover;
  // A finger outranks hovering. With fingers but no pointer, the one that came down first gives
  // the position.
  if (!state.seen.empty()) state.pointerPosition = (Pointer() ? *Pointer() : state.seen.front()).position;
}

}  // namespace Input
}  // namespace engine
