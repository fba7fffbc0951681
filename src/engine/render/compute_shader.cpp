/*
 * Runs kernels chosen by index, each a keyword variant of one shader, with a single material
 * holding the inputs for them all.
 */
#include "engine/render/compute_shader.hpp"

#include <GLES3/gl31.h>

#include "engine/render/shader.hpp"
#include "engine/render/shader_program.hpp"
#include "engine/window/gl_context.hpp"

namespace engine {

ComputeShader::ComputeShader(std::string_view shaderName, std::vector<std::string> kernelKeywords)
    : inputs_(LoadShader(shaderName)), kernels_(std::move(kernelKeywords)) {}

void ComputeShader::Dispatch(int kernel, Vec2i groups) {
  RequireGlContext();
  // With a shader loaded, an index outside the list throws; without a shader or program, nothing
  // is dispatched.
  ShaderProgram* program = inputs_.shader ? inputs_.shader->Program({kernels_.at(kernel)}) : nullptr;
  if (!program) return;
  program->Use(inputs_, {View(), Mat4(), nullptr, 1});
  glDispatchCompute(groups.x, groups.y, 1);
  // Image writes are not ordered against later commands by themselves; these bits cover sampling,
  // image access and framebuffer use.
  glMemoryBarrier(GL_TEXTURE_FETCH_BARRIER_BIT | GL_SHADER_IMAGE_ACCESS_BARRIER_BIT | GL_FRAMEBUFFER_BARRIER_BIT);
}

}  // namespace engine
