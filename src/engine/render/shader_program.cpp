/*
 * Compiles a shader's text into a GL program and sets its uniforms for each draw. Compile puts a
 * prelude before the text for each stage, links the stages and lists the active uniforms once,
 * with their locations, types and fallbacks. Use walks that list: a value from the engine comes
 * first, then the material's property of that name, then a fallback. It leaves the program current
 * for the draw call.
 */
#include "engine/render/shader_program.hpp"

#include <GLES3/gl31.h>

#include <map>

#include "engine/core/time.hpp"
#include "engine/render/material.hpp"
#include "engine/render/placement.hpp"
#include "engine/render/shader.hpp"
#include "engine/render/texture.hpp"

namespace engine {
namespace {

// Textures are uploaded on unit 0, so samplers keep clear of it.
constexpr int kFirstSamplerUnit = 1;

using In = const DrawInputs&;
// Uniforms filled from the draw's inputs or the clock, whatever the material says. The fog's end
// is held 0.01 or more past its start, so that the range has a width: a start of 10 with an end of
// 5 gives 10 to 10.01.
const std::map<std::string_view, Vec4 (*)(In)> kEngineValues = {
    {"uCameraPosition", [](In in) { return Vec4(in.view.position, 1); }},
    {"uLightDirection", [](In in) { return Vec4(in.view.lighting.direction, 0); }},
    {"uLightColor", [](In in) { return in.view.lighting.color.Rgba(); }},
    {"uAmbient", [](In in) { return in.view.lighting.ambient.Rgba(); }},
    {"uFogColor", [](In in) { return in.view.fog.color.Rgba(); }},
    {"uFogRange",
     [](In in) { return Vec4(in.view.fog.start, std::max(in.view.fog.end, in.view.fog.start + 0.01f), 0, 0); }},
    {"uTargetSize", [](In in) { return Vec4(in.view.targetSize, 0, 0); }},
    {"uOpacity", [](In in) { return Vec4(in.opacity); }},
    {"uTime", [](In) { return Vec4(Time::Now()); }},
};

std::string Prelude(std::string_view stage, const std::vector<std::string>& keywords) {
  // GLSL wants #version ahead of everything else, so the prelude cannot follow the text.
  std::string prelude = "#version 310 es\nprecision highp float;\nprecision highp int;\nprecision highp sampler2D;\n";
  prelude.append("#define ").append(stage).append("\n");
  for (const std::string& keyword : keywords) prelude.append("#define ").append(keyword).append(" 1\n");
  // Restarts the count, so that the driver's line numbers are those of the text, as Shader::Locate
  // expects. With two keywords the prelude takes 8 lines, yet the text's first line is still
  // reported as 1.
  return prelude + "#line 1\n";
}

// `read` is the log function for shaders or for programs, as both have the same signature. A log
// is cut at 4095 characters, and the length that comes back leaves out the closing zero.
std::string InfoLog(GLuint object, decltype(glGetShaderInfoLog) read) {
  std::string log(4096, '\0');
  GLsizei length = 0;
  read(object, log.size(), &length, log.data());
  log.resize(length);
  return log;
}

}  // namespace

std::unique_ptr<ShaderProgram> ShaderProgram::Compile(const Shader& shader, const std::string& text,
                                                      const std::vector<std::string>& keywords, std::string& errors) {
  auto program = std::make_unique<ShaderProgram>();
  const GLuint id = program->gpu_.Id();
  const auto attach = [&](GLenum stage, std::string_view name) {
    return program->Attach(stage, Prelude(name, keywords) + text, errors);
  };
  // A source with this line is a compute shader and gets no vertex or fragment stage.
  const bool isKernel = text.find("#ifdef COMPUTE") != std::string::npos;
  // The && stops at the first stage that fails, so `errors` holds the messages of that stage
  // alone.
  const bool compiled = isKernel ? attach(GL_COMPUTE_SHADER, "COMPUTE")
                                 : attach(GL_VERTEX_SHADER, "VERTEX") && attach(GL_FRAGMENT_SHADER, "FRAGMENT");
  if (!compiled) return nullptr;

  GLint linked = 0;
  glLinkProgram(id);
  glGetProgramiv(id, GL_LINK_STATUS, &linked);
  if (!linked) {
    errors = InfoLog(id, glGetProgramInfoLog);
    return nullptr;
  }
  program->ListUniforms(shader);
  return program;
}

bool ShaderProgram::Attach(unsigned stage, const std::string& source, std::string& errors) {
  const GLuint part = glCreateShader(stage);
  const char* characters = source.c_str();
  GLint compiled = 0;
  glShaderSource(part, 1, &characters, nullptr);
  glCompileShader(part);
  glGetShaderiv(part, GL_COMPILE_STATUS, &compiled);
  if (compiled) {
    glAttachShader(gpu_.Id(), part);
  } else {
    errors = InfoLog(part, glGetShaderInfoLog);
  }
  // An attached shader is only marked for deletion and lives as long as the program needs it; one
  // that failed is freed at once.
  glDeleteShader(part);
  return compiled;
}

void ShaderProgram::ListUniforms(const Shader& shader) {
  GLint total = 0;
  glGetProgramiv(gpu_.Id(), GL_ACTIVE_UNIFORMS, &total);
  for (int index = 0; index < total; ++index) {
    char spelt[128];
    Uniform uniform{};
    glGetActiveUniform(gpu_.Id(), index, sizeof spelt, nullptr, &uniform.count, &uniform.type, spelt);
    uniform.location = glGetUniformLocation(gpu_.Id(), spelt);
    uniform.name = spelt;
    // GL lists an array as "_Points[0]", while materials and defaults are searched for "_Points".
    // The location was looked up with the full spelling before this.
    if (uniform.name.ends_with("[0]")) uniform.name.resize(uniform.name.size() - 3);

    if (uniform.name == "uModel") {
      model_ = uniform.location;
    } else if (uniform.name == "uViewProjection") {
      viewProjection_ = uniform.location;
    } else if (uniform.name == "uNormalMatrix") {
      normalMatrix_ = uniform.location;
    } else {
      uniform.fallback = shader.Default(uniform.name).value_or(Vec4(0));
      if (const auto value = kEngineValues.find(uniform.name); value != kEngineValues.end()) {
        uniform.fromEngine = value->second;
      }
      uniforms_.push_back(std::move(uniform));
    }
  }
}

void ShaderProgram::Use(const Material& material, const DrawInputs& inputs) {
  glUseProgram(gpu_.Id());
  glUniformMatrix4fv(model_, 1, false, &inputs.model[0][0]);
  glUniformMatrix4fv(viewProjection_, 1, false, &inputs.view.viewProjection[0][0]);
  // Spares the cofactors for a shader that has no use for them.
  if (normalMatrix_ >= 0) {
    const glm::mat3 forNormals = NormalMatrix(inputs.model);
    glUniformMatrix3fv(normalMatrix_, 1, false, &forNormals[0][0]);
  }

  int unit = kFirstSamplerUnit;
  for (const Uniform& uniform : uniforms_) {
    if (uniform.fromEngine) {
      SetVector(uniform, uniform.fromEngine(inputs));
      continue;
    }
    const auto found = material.Properties().find(uniform.name);
    // get_if gives null for a null pointer as well as for a value of another type, so a missing
    // property and one of the wrong type are treated alike below.
    const Material::Value* value = found == material.Properties().end() ? nullptr : &found->second;
    if (uniform.type == GL_SAMPLER_2D) {
      const auto* own = std::get_if<TexturePtr>(value);
      Texture* texture = own && *own ? own->get() : Texture::White().get();
      // The draw's own texture wins over the material's, so one material can serve many pictures.
      if (inputs.mainTexture && uniform.name == "_MainTex") texture = inputs.mainTexture;
      // Uploading comes first, while unit 0 is active; on a later unit it could replace a
      // sampler's texture. That is also why unit 0 is made active again after each sampler. The
      // first sampler gets unit 1, the second unit 2.
      const GLuint name = texture->Upload();
      glActiveTexture(GL_TEXTURE0 + unit);
      glBindTexture(GL_TEXTURE_2D, name);
      glActiveTexture(GL_TEXTURE0);
      glUniform1i(uniform.location, unit++);
    } else if (uniform.type == GL_IMAGE_2D) {
      const auto* own = std::get_if<TexturePtr>(value);
      GLint binding = 0;
      // OpenGL ES lets only the shader's layout choose an image's unit, so it is asked for here
      // and not set.
      glGetUniformiv(gpu_.Id(), uniform.location, &binding);
      if (own && *own) (*own)->BindAsImage(binding);
    } else if (uniform.type == GL_FLOAT_MAT4) {
      const auto* own = std::get_if<Mat4>(value);
      const Mat4 matrix = own ? *own : Mat4(1);
      glUniformMatrix4fv(uniform.location, 1, false, &matrix[0][0]);
    } else if (uniform.count > 1 && uniform.type == GL_FLOAT_VEC4) {
      const auto* own = std::get_if<std::vector<Vec4>>(value);
      std::vector<Vec4> all = own ? *own : std::vector<Vec4>();
      // glUniform4fv reads `count` vectors, so the list is made to fit: 3 values for an array of 8
      // are followed by five zeros, and 10 lose the last two.
      all.resize(uniform.count);
      glUniform4fv(uniform.location, uniform.count, &all[0].x);
    } else {
      const auto* own = std::get_if<Vec4>(value);
      SetVector(uniform, own ? *own : uniform.fallback);
    }
  }
}

// Passes on as many components as the type has, from the front. An int or a bool is rounded first,
// so 0.4 counts as false.
void ShaderProgram::SetVector(const Uniform& uniform, Vec4 value) {
  switch (uniform.type) {
    case GL_FLOAT: glUniform1f(uniform.location, value.x); break;
    case GL_FLOAT_VEC2: glUniform2fv(uniform.location, 1, &value.x); break;
    case GL_FLOAT_VEC3: glUniform3fv(uniform.location, 1, &value.x); break;
    case GL_FLOAT_VEC4: glUniform4fv(uniform.location, 1, &value.x); break;
    case GL_INT:
    case GL_BOOL: glUniform1i(uniform.location, RoundToInt(value.x)); break;
  }
}

}  // namespace engine
