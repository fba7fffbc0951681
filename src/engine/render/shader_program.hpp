#pragma once

#include <string>
#include <vector>

#include "engine/render/gpu_object.hpp"
#include "engine/render/resources.hpp"
#include "engine/render/view.hpp"

namespace engine {

// What one draw call adds to its material.
struct DrawInputs {
  const View& view;
  const Mat4& model;
  Texture* mainTexture;  // in place of the material's
  float opacity;
};

// A shader compiled with one set of keywords. A source with "#ifdef COMPUTE" is a kernel.
class ShaderProgram {
 public:
  // Null, with the driver's messages in `errors`, if it does not compile. Their line numbers are those of `text`.
  static std::unique_ptr<ShaderProgram> Compile(const Shader& shader, const std::string& text,
                                                const std::vector<std::string>& keywords, std::string& errors);

  // Makes it current with all of its uniforms set.
  void Use(const Material& material, const DrawInputs& inputs);

 private:
  using EngineValue = Vec4 (*)(const DrawInputs&);
  struct Uniform {
    std::string name;
    int location;
    unsigned type;
    int count;
    Vec4 fallback;
    EngineValue fromEngine;
  };

  bool Attach(unsigned stage, const std::string& source, std::string& errors);
  void ListUniforms(const Shader& shader);
  static void SetVector(const Uniform& uniform, Vec4 value);

  GpuObject gpu_{GpuObject::Kind::Program};
  std::vector<Uniform> uniforms_;
  int model_ = -1, viewProjection_ = -1, normalMatrix_ = -1;
};

}  // namespace engine
