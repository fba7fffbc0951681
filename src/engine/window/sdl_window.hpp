// Inside the engine only.
#pragma once

#include <SDL.h>

namespace engine {

// The window that the player sees; null without one.
SDL_Window* ShownWindow();

// Makes a window with a current OpenGL ES 3.1 context, on a video driver that is running. Both last until the
// program ends, since textures in class-level caches do. Throws std::runtime_error.
SDL_Window* CreateGlWindow(const char* title, int width, int height, Uint32 flags);

}  // namespace engine
