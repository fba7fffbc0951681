/*
 * Draws into a texture, or into a multisampled buffer that is then resolved into one, and reads
 * pixels back. Reading and resolving start with Bind, which creates attachments on first need, so
 * they too change the bound framebuffer and the viewport. FinestFormat stands apart and only asks
 * the driver for its extensions.
 */
#include "engine/render/render_texture.hpp"

#include <GLES3/gl31.h>

#include "engine/window/gl_context.hpp"

namespace engine {

RenderTexture::RenderTexture(int columns, int rows, TextureFormat texelFormat, int sampleCount)
    : Texture(columns, rows, texelFormat), samples_(sampleCount) {}

RenderTexturePtr RenderTexture::Create(int columns, int rows, TextureFormat texelFormat) {
  return std::make_shared<RenderTexture>(columns, rows, texelFormat);
}

Image RenderTexture::Read() {
  Bind(false);
  Image picture(Width(), Height());
  glReadPixels(0, 0, Width(), Height(), GL_RGBA, GL_UNSIGNED_BYTE, picture.Pixels().data());
  return picture;
}

std::vector<Vec4> RenderTexture::ReadFloats() {
  Bind(false);
  std::vector<Vec4> texels(Width() * Height());
  glReadPixels(0, 0, Width(), Height(), GL_RGBA, GL_FLOAT, texels.data());
  return texels;
}

TextureFormat RenderTexture::FinestFormat() {
  RequireGlContext();
  const std::string extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS)) + std::string(" ");
  // The space after both the list and the name makes whole names match: one that is only the start
  // of a longer name is not found.
  const auto has = [&](const char* name) { return extensions.find(name + std::string(" ")) != std::string::npos; };
  const bool drawsFloats = has("GL_EXT_color_buffer_float");
  if (drawsFloats && has("GL_OES_texture_float_linear")) return TextureFormat::RgbaFloat;
  // OpenGL ES 3 filters half floats by itself, so being able to draw into them is enough.
  return drawsFloats || has("GL_EXT_color_buffer_half_float") ? TextureFormat::RgbaHalf : TextureFormat::Rgba8;
}

void RenderTexture::Bind(bool withDepth) {
  const GLuint color = samples_ > 1 ? 0 : Upload();
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.Id());
  if (samples_ > 1) {
    AttachBuffer(sampleBuffer_, GL_RGBA8, GL_COLOR_ATTACHMENT0);
  } else {
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color, 0);
  }
  if (withDepth) AttachBuffer(depthBuffer_, GL_DEPTH24_STENCIL8, GL_DEPTH_STENCIL_ATTACHMENT);
  glViewport(0, 0, Width(), Height());
}

void RenderTexture::ResolveTo(RenderTexture& target) {
  target.Bind(false);
  // Bind took the target for both reading and drawing; this turns only the reading side back to
  // the samples.
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_.Id());
  glBlitFramebuffer(0, 0, Width(), Height(), 0, 0, Width(), Height(), GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

void RenderTexture::AttachBuffer(GpuObject& buffer, unsigned storage, unsigned attachment) {
  // A buffer that exists was attached on an earlier call, and the framebuffer remembers it.
  if (buffer.Exists()) return;
  glBindRenderbuffer(GL_RENDERBUFFER, buffer.Id());
  // Depth needs as many samples as colour, or the framebuffer is incomplete.
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples_ > 1 ? samples_ : 0, storage, Width(), Height());
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.Id());
}

}  // namespace engine
