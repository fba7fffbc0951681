/*
 * Sets blending, stencil, culling, depth and colour writes for one draw call, then issues and
 * counts it. ApplyMaterial binds the shader program first, and without one it leaves all other
 * state alone. DrawIndexed relies on that state and on buffers bound beforehand.
 */
#include "engine/render/draw_state.hpp"

#include <GLES3/gl31.h>

#include "engine/render/material.hpp"
#include "engine/render/placement.hpp"
#include "engine/render/shader.hpp"

namespace engine {
namespace {

long drawCalls = 0;

void Switch(GLenum capability, bool on) { on ? glEnable(capability) : glDisable(capability); }

void ApplyBlend(Blend blend) {
  Switch(GL_BLEND, blend != Blend::Opaque);
  switch (blend) {
    case Blend::Opaque: break;
    // Alpha has its own factors so that coverage adds up: 0.5 drawn over 0.5 leaves 0.5 + 0.5 *
    // 0.5 = 0.75.
    case Blend::Alpha: glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA); break;
    case Blend::Premultiplied: glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA); break;
    case Blend::Additive: glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE); break;
    case Blend::Multiply: glBlendFuncSeparate(GL_DST_COLOR, GL_ZERO, GL_ZERO, GL_ONE); break;
  }
}

}  // namespace

void ApplyStencil(Stencil stencil) {
  // Indexed by the mode's number, so the order must follow that of the enum.
  constexpr GLenum kTests[] = {GL_ALWAYS, GL_ALWAYS, GL_EQUAL, GL_NOTEQUAL, GL_NOTEQUAL};
  Switch(GL_STENCIL_TEST, stencil.mode != Stencil::Mode::Off);
  glStencilFunc(kTests[static_cast<int>(stencil.mode)], stencil.reference, 0xff);
  const bool writes = stencil.mode == Stencil::Mode::Write || stencil.mode == Stencil::Mode::Once;
  glStencilOp(GL_KEEP, GL_KEEP, writes ? GL_REPLACE : GL_KEEP);
}

bool ApplyMaterial(const Material& material, const DrawInputs& inputs, bool hasDepth) {
  ShaderProgram* program = material.shader ? material.shader->Program(material.Keywords()) : nullptr;
  if (!program) return false;
  program->Use(material, inputs);

  // An opaque material that its inputs fade has to blend for this draw, or the fading would not
  // show.
  ApplyBlend(material.blend == Blend::Opaque && inputs.opacity < 1 ? Blend::Alpha : material.blend);
  ApplyStencil(material.stencil);
  Switch(GL_CULL_FACE, material.cull != Cull::Off);
  glCullFace(material.cull == Cull::Front ? GL_FRONT : GL_BACK);
  // A mirroring matrix turns the winding round, so the front face turns with it.
  glFrontFace(Mirrors(inputs.model) ? GL_CCW : GL_CW);
  // OpenGL writes no depth while the test is off: a material that only writes turns it on and lets
  // everything pass.
  Switch(GL_DEPTH_TEST, hasDepth && (material.depthTest || material.depthWrite));
  glDepthFunc(material.depthTest ? GL_LEQUAL : GL_ALWAYS);
  glDepthMask(material.depthWrite);
  glColorMask(material.colorWrite, material.colorWrite, material.colorWrite, material.colorWrite);
  return true;
}

void DrawIndexed(size_t firstIndex, size_t count) {
  // With an index buffer bound, the pointer is an offset in bytes: index 6 starts at 24.
  glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT, reinterpret_cast<void*>(firstIndex * sizeof(uint32_t)));
  ++drawCalls;
}

long TotalDrawCalls() { return drawCalls; }

void ClearColor(Color color) {
  // glClear obeys the colour mask, which the last material may have closed.
  glColorMask(true, true, true, true);
  glClearColor(color.r, color.g, color.b, color.a);
  glClear(GL_COLOR_BUFFER_BIT);
}

void ClearDepth(bool andStencil) {
  glDepthMask(true);
  glClear(GL_DEPTH_BUFFER_BIT | (andStencil ? GL_STENCIL_BUFFER_BIT : 0));
}

}  // namespace engine
