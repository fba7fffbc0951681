/*
 * Creates OpenGL ES contexts, with a window that the caller describes or, through
 * RequireGlContext, with a hidden one on SDL's offscreen driver. Both ways pass CreateGlWindow,
 * which stores the context that HasGlContext looks at.
 */
#include "engine/window/gl_context.hpp"

#include <stdexcept>
#include <string>

#include "engine/window/sdl_window.hpp"

namespace engine {
namespace {

SDL_GLContext context = nullptr;

[[noreturn]] void Fail() {
  throw std::runtime_error(std::string("Slime Toy needs OpenGL ES 3.1, which is not available: ") + SDL_GetError());
}

}  // namespace

SDL_Window* CreateGlWindow(const char* title, int width, int height, Uint32 flags) {
  SDL_SetHint(SDL_HINT_OPENGL_ES_DRIVER, "1");
  // The attributes must be set before the window is made, since SDL chooses its pixel format from
  // them.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 1);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE}) {
    SDL_GL_SetAttribute(channel, 8);
  }
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_Window* window =
      SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags | SDL_WINDOW_OPENGL);
  if (!window || !(context = SDL_GL_CreateContext(window))) Fail();
  return window;
}

void RequireGlContext() {
  if (HasGlContext()) return;
  // SDL would otherwise turn SIGINT and SIGTERM into events, which a program without a window may
  // never poll.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  // This priority wins even over the SDL_VIDEODRIVER environment variable.
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail();
  CreateGlWindow("", 16, 16, SDL_WINDOW_HIDDEN);
}

bool HasGlContext() { return context != nullptr; }

}  // namespace engine
