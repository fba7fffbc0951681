/*
 * Opens the window, turns SDL's events into calls on Input, Engine and Device, and maps places in
 * the window to the game's screen. The constructor starts video first, because the display can be
 * measured and the window made only after that. PumpEvents sends pointer positions through
 * ToScreen, which rests on Viewport and so on the current drawable size. The window pointer is
 * shared with the rest of the engine through ShownWindow, and `touches` carries each finger from
 * its press to its lift.
 */
#include "engine/window/window.hpp"

#include <algorithm>
#include <array>
#include <optional>
#include <stdexcept>

#include "engine/input/input.hpp"
#include "engine/scene/engine.hpp"
#include "engine/window/device.hpp"
#include "engine/window/sdl_window.hpp"

namespace engine {
namespace {

// The left mouse button plays this finger, so touches are numbered from 1.
constexpr int kMouseFinger = 0;
constexpr float kShareOfDisplay = 0.9f;

SDL_Window* window = nullptr;
// The system's id of the touch that each finger stands for. The first is the mouse's.
std::array<std::optional<SDL_FingerID>, Input::kMaxFingers> touches;

void StartVideo() {
  // Touches must not come a second time as mouse events, or one finger would press as two.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  // The click that brings the window to the front also counts as a press in the game.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  // Left to itself SDL falls back on a driver that shows nothing, and the game would run unseen.
  const bool hasWayland = SDL_getenv("WAYLAND_DISPLAY");
  // Default priority lets an SDL_VIDEODRIVER in the environment win over this list.
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, hasWayland ? "x11,wayland" : "x11", SDL_HINT_DEFAULT);
  const bool isDriverChosen = SDL_getenv("SDL_VIDEODRIVER");
  // A driver chosen by hand counts as a display, so that one that needs neither variable can
  // start.
  const bool hasDisplay = isDriverChosen || SDL_getenv("DISPLAY") || hasWayland;
  if (!hasDisplay || SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    throw std::runtime_error("Slime Toy needs a display, and could not open one");
  }
}

Vec2i FirstSize() {
  // These numbers stand if SDL cannot tell the bounds. A height of 1080 gives 972, and with it a
  // width of 547.
  SDL_Rect display{0, 0, 1920, 1080};
  SDL_GetDisplayUsableBounds(0, &display);
  const float height = Clamp(display.h * kShareOfDisplay, kScreenHeight / 4, kScreenHeight);
  return {RoundToInt(height * kScreenWidth / kScreenHeight), RoundToInt(height)};
}

// By place on the keyboard, so that the keys work under any layout.
std::optional<Key> KeyOf(SDL_Scancode code) {
  switch (code) {
    case SDL_SCANCODE_LSHIFT:
    case SDL_SCANCODE_RSHIFT: return Key::Shift;
    case SDL_SCANCODE_LCTRL:
    case SDL_SCANCODE_RCTRL: return Key::Control;
    case SDL_SCANCODE_LALT:
    case SDL_SCANCODE_RALT: return Key::Alt;
    default: return KeyNamed(SDL_GetScancodeName(code));
  }
}

// A window that the game itself has restored may be told of nothing but the focus.
bool IsReturn(Uint8 windowEvent) {
  return windowEvent == SDL_WINDOWEVENT_RESTORED || windowEvent == SDL_WINDOWEVENT_MAXIMIZED ||
         windowEvent == SDL_WINDOWEVENT_SHOWN || windowEvent == SDL_WINDOWEVENT_FOCUS_GAINED;
}

void FeedButton(const SDL_MouseButtonEvent& button, Vec2 point) {
  const bool isDown = button.type == SDL_MOUSEBUTTONDOWN;
  if (button.button == SDL_BUTTON_RIGHT) Input::Feed::KeyChange(Key::RightMouse, isDown);
  if (button.button == SDL_BUTTON_MIDDLE) Input::Feed::KeyChange(Key::MiddleMouse, isDown);
  if (button.button != SDL_BUTTON_LEFT) return;
  isDown ? Input::Feed::FingerDown(kMouseFinger, point) : Input::Feed::FingerUp(kMouseFinger);
}

void FeedTouch(const SDL_TouchFingerEvent& touch, Vec2 point) {
  const bool isNew = touch.type == SDL_FINGERDOWN;
  // A new touch looks for a free slot, any other event for the slot that holds its id. With all
  // slots in use a new touch is dropped, and its later moves and lift find no slot either.
  const auto slot = std::find(touches.begin() + 1, touches.end(), isNew ? std::nullopt : std::optional(touch.fingerId));
  if (slot == touches.end()) return;
  const int finger = static_cast<int>(slot - touches.begin());
  if (isNew) {
    *slot = touch.fingerId;
    Input::Feed::FingerDown(finger, point);
  } else if (touch.type == SDL_FINGERMOTION) {
    Input::Feed::FingerMove(finger, point);
  } else {
    // Frees the slot, so that the next touch can have this finger number.
    slot->reset();
    Input::Feed::FingerUp(finger);
  }
}

}  // namespace

SDL_Window* ShownWindow() { return window; }

Window::Window(const std::string& title) {
  StartVideo();
  const Vec2i size = FirstSize();
  window = CreateGlWindow(title.c_str(), size.x, size.y, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  SDL_SetWindowMinimumSize(window, kScreenWidth / 4, kScreenHeight / 4);
  SDL_GL_SetSwapInterval(1);
}

// The pointer is cleared before the window is hidden, so ShownWindow gives null from here on. The
// window is not destroyed, because its context must outlast this object.
Window::~Window() { SDL_HideWindow(std::exchange(window, nullptr)); }

bool Window::PumpEvents(Engine& engine) {
  for (SDL_Event event; SDL_PollEvent(&event);) {
    switch (event.type) {
      // Returns at once and leaves later events in the queue.
      case SDL_QUIT: return false;  // SIGTERM and SIGINT arrive as this too
      case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_MINIMIZED) engine.EnterBackground();
        if (IsReturn(event.window.event)) engine.Resume();
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP: FeedButton(event.button, MouseToScreen(event.button.x, event.button.y)); break;
      case SDL_MOUSEMOTION: {
        const Vec2 point = MouseToScreen(event.motion.x, event.motion.y);
        Input::Feed::Hover(point);
        // Without the left button held, the motion is a hover and moves no finger.
        if (event.motion.state & SDL_BUTTON_LMASK) Input::Feed::FingerMove(kMouseFinger, point);
        break;
      }
      case SDL_MOUSEWHEEL: Input::Feed::Wheel(event.wheel.preciseY); break;
      case SDL_FINGERDOWN:
      case SDL_FINGERMOTION:
      case SDL_FINGERUP:
        if (SDL_GetTouchDeviceType(event.tfinger.touchId) != SDL_TOUCH_DEVICE_DIRECT) break;  // a touch pad
        FeedTouch(event.tfinger, ToScreen({event.tfinger.x, event.tfinger.y}));
        break;
      case SDL_KEYDOWN:
      case SDL_KEYUP:
        // Repeats of a held key are dropped, so one press gives one change.
        if (const auto key = KeyOf(event.key.keysym.scancode); key && !event.key.repeat) {
          Input::Feed::KeyChange(*key, event.type == SDL_KEYDOWN);
        }
        break;
      case SDL_DROPFILE:
        Device::OnFileDropped(event.drop.file);
        // SDL leaves the string to the receiver. It is freed only after the listeners have run.
        SDL_free(event.drop.file);
        break;
      case SDL_DROPTEXT: SDL_free(event.drop.file); break;
    }
  }
  return true;
}

void Window::Present() { SDL_GL_SwapWindow(window); }

Vec2i Window::PixelSize() const {
  Vec2i size;
  SDL_GL_GetDrawableSize(window, &size.x, &size.y);
  // A size of at least one pixel keeps the divisions in Letterbox and ToScreen away from zero.
  return glm::max(size, 1);
}

Rect Window::Letterbox(Vec2i size) {
  // The tighter side decides: a window of 1000 x 640 has a scale of 0.5, so the picture is 360 x
  // 640 and starts at x = 320.
  const float scale = std::min(size.x / kScreenWidth, size.y / kScreenHeight);
  const Vec2 inner = glm::max(glm::round(kScreenSize * scale), 1.f);
  const Vec2 corner = glm::floor((Vec2(size) - inner) / 2.f);
  return Rect::FromCorners(corner, corner + inner);
}

Vec2 Window::ToScreen(Vec2 fraction) const {
  const Rect viewport = Viewport();
  // The fraction counts down from the top, the viewport up from the bottom, hence the flipped y.
  const Vec2 pixel = Vec2(fraction.x, 1 - fraction.y) * Vec2(PixelSize());
  // A drag that leaves the picture slides along its edge, as a finger would on a phone.
  return glm::clamp((pixel - viewport.Min()) / viewport.Size() * kScreenSize, Vec2(0), kScreenSize);
}

Vec2 Window::MouseToScreen(int x, int y) const {
  Vec2i size;
  SDL_GetWindowSize(window, &size.x, &size.y);
  // Mouse positions come in window units, which differ from pixels on a high-density display; a
  // fraction of the window's size suits both. The half aims at the middle of the unit.
  return ToScreen((Vec2(x, y) + 0.5f) / Vec2(glm::max(size, 1)));
}

}  // namespace engine
