#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/math.hpp"

namespace engine {

enum class FingerPhase { Began, Moved, Stationary, Ended, Cancelled };

// A touch, or a held mouse button. Points are in the 720 x 1280 screen, origin bottom left.
struct Finger {
  int id = 0;  // 0..9
  FingerPhase phase = FingerPhase::Began;
  Vec2 position;
  Vec2 previous;  // a frame ago
  Vec2 start;

  Vec2 Delta() const { return position - previous; }
  // False in the frame in which it lifts.
  bool IsDown() const { return phase != FingerPhase::Ended && phase != FingerPhase::Cancelled; }
};

// clang-format off
enum class Key {
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
  Left, Right, Up, Down, Space, Enter, Escape, Backspace, Tab, Shift, Control, Alt,
  RightMouse, MiddleMouse,  // the left button is a finger
  kCount
};
// clang-format on

// "a", "7", "left", "escape", in any case.
std::optional<Key> KeyNamed(std::string_view name);

// What the player is doing in this frame.
namespace Input {

inline constexpr int kMaxFingers = 10;

// In the order in which they came down. A finger is listed in the frame in which it lifts too.
const std::vector<Finger>& Fingers();

// The pointer is the first finger to come down on an untouched screen.
bool PointerPressed();   // came down in this frame
bool PointerHeld();      // is down, the first frame included
bool PointerReleased();  // lifted in this frame
// Where that finger is or was last, or where the mouse hovers.
Vec2 PointerPosition();
// Notches turned in this frame; away from the player is positive.
float Wheel();

bool KeyPressed(Key key);
bool KeyHeld(Key key);
bool KeyReleased(Key key);

// While blocked the game sees no input: its fingers are cancelled, and do not come back until they come down anew.
void SetBlocked(bool isBlocked);
bool IsBlocked();
// The fingers whether blocked or not, for the overlay that blocks.
const std::vector<Finger>& RawFingers();

// For the host. What is fed shows from the next frame on; a press and its lift never share a frame.
namespace Feed {
void FingerDown(int id, Vec2 position);
void FingerMove(int id, Vec2 position);
void FingerUp(int id);
void CancelAll();
void Hover(Vec2 position);
void Wheel(float notches);
void KeyChange(Key key, bool isDown);
}  // namespace Feed

// For the main loop.
namespace Loop {
void Reset();
void BeginFrame();
}  // namespace Loop

}  // namespace Input
}  // namespace engine
