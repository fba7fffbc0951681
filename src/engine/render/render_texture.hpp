#pragma once

#include "engine/render/texture.hpp"

namespace engine {

// A texture that a camera or Graphics draws into. It is clear until then.
class RenderTexture : public Texture {
 public:
  // With `samples` above 1 its edges are smoothed, but it can only be resolved, not sampled.
  RenderTexture(int width, int height, TextureFormat format = TextureFormat::Rgba8, int samples = 1);
  static RenderTexturePtr Create(int width, int height, TextureFormat format = TextureFormat::Rgba8);

  // What has been drawn so far. Waits for the driver; Rgba8 only.
  Image Read();
  // The same for the float formats, row by row from the bottom. Only where FinestFormat is one of them.
  std::vector<Vec4> ReadFloats();

  // The most exact format that this driver can both draw into and filter. OpenGL ES 3.1 promises only Rgba8.
  static TextureFormat FinestFormat();

  // For the renderer: makes this the target. Depth and stencil are added once they are asked for.
  void Bind(bool withDepth);
  // Replaces the picture of an equally large target, and leaves that one bound.
  void ResolveTo(RenderTexture& target);
  unsigned Framebuffer() { return framebuffer_.Id(); }

 private:
  void AttachBuffer(GpuObject& buffer, unsigned storage, unsigned attachment);

  int samples_;
  GpuObject framebuffer_{GpuObject::Kind::Framebuffer};
  GpuObject sampleBuffer_{GpuObject::Kind::Renderbuffer};
  GpuObject depthBuffer_{GpuObject::Kind::Renderbuffer};
};

}  // namespace engine
