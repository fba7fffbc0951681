#pragma once

namespace engine {

// Makes sure that an OpenGL ES 3.1 context is current: the window's, or else an offscreen one, made by the first
// call. It lasts until the program ends. Throws std::runtime_error if there is none to be had.
void RequireGlContext();
bool HasGlContext();

}  // namespace engine
