#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/render/resources.hpp"

namespace engine {

class ShaderProgram;

// One GLSL file under assets/shaders, compiled for each set of keywords when first drawn with.
// assets/shaders/common.glsl tells how such a file is written.
class Shader {
 public:
  Shader(std::string name, std::string_view source);
  ~Shader();

  const std::string& Name() const { return name_; }
  // The value that the source gives a property, zero if it gives none; nothing if there is no such property.
  std::optional<Vec4> Default(std::string_view property) const;

  // For the renderer. What does not compile is logged once, with file and line, and gives null.
  ShaderProgram* Program(const std::vector<std::string>& keywords);
  // Gives back the compiled programs that nothing drew with since the assets were last released. They are compiled
  // again when next drawn with.
  void ReleaseIdlePrograms();
  // How many sets of keywords it holds a program for.
  size_t ProgramCount() const { return programs_.size(); }

 private:
  void Append(const std::string& file, std::string_view source);
  std::string WithoutDefault(std::string line);
  std::string Locate(const std::string& message) const;

  std::string name_;
  std::string text_;  // with its includes
  std::vector<std::string> files_;
  std::vector<std::pair<int, int>> origins_;  // file and line, for each line of the text
  std::map<std::string, Vec4, std::less<>> defaults_;
  struct Compiled {
    std::unique_ptr<ShaderProgram> program;
    int lastUse = 0;  // the count of the assets' releases when it was last drawn with
  };
  std::map<std::vector<std::string>, Compiled> programs_;
};

// "lit" is assets/shaders/lit.glsl. A missing shader is logged and gives nothing.
ShaderPtr LoadShader(std::string_view name);

}  // namespace engine
