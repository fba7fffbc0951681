#pragma once

#include <string>
#include <vector>

#include "engine/render/material.hpp"

namespace engine {

// The kernels of one shader file, inside "#ifdef COMPUTE" and each under a keyword of its own. They share their
// inputs, which stay set. A kernel reads samplers, and writes images that have a binding in the source.
class ComputeShader {
 public:
  ComputeShader(std::string_view shaderName, std::vector<std::string> kernelKeywords);

  void SetFloat(std::string_view input, float value) { inputs_.SetFloat(input, value); }
  void SetVector(std::string_view input, Vec4 value) { inputs_.SetVector(input, value); }
  void SetTexture(std::string_view input, TexturePtr texture) { inputs_.SetTexture(input, std::move(texture)); }

  // Later kernels and draws see what it wrote.
  void Dispatch(int kernel, Vec2i groups);

 private:
  Material inputs_;
  std::vector<std::string> kernels_;
};

}  // namespace engine
