/*
 * Makes driver objects when their name is first asked for, and deletes them in two steps. Release
 * moves the name into a shared queue, which needs no context; DeleteReleased empties the queue and
 * must run while the context is current.
 */
#include "engine/render/gpu_object.hpp"

#include <GLES3/gl31.h>

#include <utility>
#include <vector>

#include "engine/window/gl_context.hpp"

namespace engine {
namespace {

// Never destroyed: static resources add to it while the program ends.
auto& Released() {
  static auto* released = new std::vector<std::pair<GpuObject::Kind, GLuint>>;
  return *released;
}

}  // namespace

unsigned GpuObject::Id() {
  // Zero is never a name that the driver hands out, so it stands for "not made yet".
  if (id_ != 0) return id_;
  RequireGlContext();
  switch (kind_) {
    case Kind::Buffer: glGenBuffers(1, &id_); break;
    case Kind::Texture: glGenTextures(1, &id_); break;
    case Kind::Framebuffer: glGenFramebuffers(1, &id_); break;
    case Kind::Renderbuffer: glGenRenderbuffers(1, &id_); break;
    case Kind::Program: id_ = glCreateProgram(); break;
  }
  return id_;
}

void GpuObject::Release() {
  // The exchange leaves 0 behind, so a second release queues nothing and the next Id() makes a new
  // object.
  if (id_ != 0) Released().emplace_back(kind_, std::exchange(id_, 0));
}

void GpuObject::DeleteReleased() {
  for (const auto& [releasedKind, name] : Released()) {
    switch (releasedKind) {
      case Kind::Buffer: glDeleteBuffers(1, &name); break;
      case Kind::Texture: glDeleteTextures(1, &name); break;
      case Kind::Framebuffer: glDeleteFramebuffers(1, &name); break;
      case Kind::Renderbuffer: glDeleteRenderbuffers(1, &name); break;
      case Kind::Program: glDeleteProgram(name); break;
    }
  }
  Released().clear();
}

}  // namespace engine
