#pragma once

#include <string>

#include "engine/core/math.hpp"

namespace engine {

class Engine;

// The real window, with its OpenGL ES context. One exists at a time.
class Window {
 public:
  // Throws std::runtime_error, with a line for the player, if there is no display or no OpenGL ES 3.1.
  explicit Window(const std::string& title);
  ~Window();
  Window(const Window&) = delete;

  // Hands pointers and keys to Input, and minimising to the engine. False once the player has closed the window
  // or the process was asked to end.
  bool PumpEvents(Engine& engine);
  void Present();

  Vec2i PixelSize() const;
  // Where the game's screen lies in the window, in pixels from the bottom left.
  Rect Viewport() const { return Letterbox(PixelSize()); }

  // The largest rectangle of the game's shape in the middle of a window.
  static Rect Letterbox(Vec2i size);

 private:
  // From 0..1 across the window, top left first, to the game's screen.
  Vec2 ToScreen(Vec2 fraction) const;
  Vec2 MouseToScreen(int x, int y) const;
};

}  // namespace engine
