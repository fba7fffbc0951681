#pragma once

namespace engine {

// Owns one object of the graphics driver. It is made on first use, so that a game which never draws needs no context; a
// copy starts without one.
class GpuObject {
 public:
  enum class Kind {
    Buffer,
    Texture,
    Framebuffer,
    Renderbuffer,

    Program
  };

  explicit GpuObject(Kind kind) : kind_(kind) {}
  GpuObject(const GpuObject& other) : kind_(other.kind_) {}
  GpuObject& operator=(const GpuObject&) {
    Release();
    return *this;
  }
  ~GpuObject() { Release(); }

  bool Exists() const { return id_ != 0; }
  unsigned Id();
  // Only queues the deletion: a resource may outlive the context.
  void Release();
  static void DeleteReleased();

 private:
  Kind kind_;
  unsigned id_ = 0;
};

}  // namespace engine
