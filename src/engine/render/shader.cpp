/*
 * Turns a GLSL file into one text with its includes spliced in, and compiles programs from that
 * text on demand. While Append gathers the lines, it cuts out the default values of uniforms and
 * notes where each line came from. Program compiles once for each list of keywords and sends the
 * driver's messages through Locate, which names the file and line. LoadShader keeps one Shader for
 * each name, and a release of the assets drops it once nothing else holds it.
 */
#include "engine/render/shader.hpp"

#include <algorithm>
#include <charconv>
#include <sstream>

#include "engine/assets/assets.hpp"
#include "engine/core/log.hpp"
#include "engine/render/shader_program.hpp"

namespace engine {
namespace {

constexpr auto kNone = std::string::npos;
constexpr std::string_view kFolder = "shaders/";

// A blank line finds npos, which the size caps, so the result is empty rather than an exception.
std::string_view Unindented(std::string_view line) {
  return line.substr(std::min(line.find_first_not_of(" \t"), line.size()));
}

// "0.5", "true" or "vec3(1, 0.5, 0)". A single number fills the vector.
Vec4 ParseLiteral(std::string_view literal) {
  if (literal.find("true") != kNone) return Vec4(1);
  Vec4 value;
  size_t at = literal.find('(') + 1;  // the start, if there is no bracket
  int count = 0;
  // Each pass reads a number and jumps to the next comma, so "vec3(1, 0.5, 0)" gives three.
  // Starting after the bracket skips the 3 in "vec3".
  for (; count < 4 && (at = literal.find_first_of("-.0123456789", at)) != kNone; ++count) {
    std::from_chars(literal.data() + at, literal.data() + literal.size(), value[count]);
    at = literal.find(',', at);
  }
  return count == 1 ? Vec4(value.x) : value;
}

}  // namespace

Shader::Shader(std::string shaderName, std::string_view source) : name_(std::move(shaderName)) {
  Append(name_ + ".glsl", source);
}

Shader::~Shader() = default;

void Shader::Append(const std::string& file, std::string_view source) {
  const int fileIndex = static_cast<int>(files_.size());
  files_.push_back(file);
  std::istringstream lines{std::string(source)};
  int number = 0;
  for (std::string line; std::getline(lines, line);) {
    ++number;
    if (Unindented(line).starts_with("#include")) {
      const size_t start = line.find('"') + 1;
      const std::string included = line.substr(start, line.find('"', start) - start);
      // A file is listed before its lines are read, so a second include is dropped and files that
      // include each other come to an end.
      if (std::ranges::count(files_, included) > 0) continue;
      Append(included, Assets::Read(std::string(kFolder) + included, "").value_or(""));
    } else {
      text_ += (Unindented(line).starts_with("uniform ") ? WithoutDefault(line) : line) + '\n';
      // Stays in step with `text_`, one entry a line; an #include line adds to neither. Locate
      // relies on this.
      origins_.emplace_back(fileIndex, number);
    }
  }
}

// The language allows no "= value" on a uniform, so it is noted here and cut out.
std::string Shader::WithoutDefault(std::string line) {
  const size_t end = line.find(';');
  if (end == kNone) return line;
  // Without a default, `equals` falls on the semicolon and the literal is empty.
  const size_t equals = std::min(line.find('='), end);
  // The name ends before a "[" too: "uniform vec4 _Points[8];" is noted as "_Points", the form in
  // which ShaderProgram looks it up.
  const size_t nameEnd = line.find_last_not_of(' ', std::min(line.find('['), equals) - 1) + 1;
  const size_t nameStart = line.rfind(' ', nameEnd - 1) + 1;
  const std::string property = line.substr(nameStart, nameEnd - nameStart);
  const bool isUnsetTiling = equals == end && property.ends_with("_ST");
  defaults_[property] = isUnsetTiling ? Vec4(1, 1, 0, 0) : ParseLiteral(line.substr(equals, end - equals));
  return line.erase(equals, end - equals);
}

std::optional<Vec4> Shader::Default(std::string_view property) const {
  const auto found = defaults_.find(property);
  return found == defaults_.end() ? std::nullopt : std::optional(found->second);
}

// Drivers put "0:LINE" or "0(LINE" near the start of a message.
std::string Shader::Locate(const std::string& message) const {
  const size_t at = std::min(message.find("0:"), message.find("0("));
  if (at == kNone) return message;
  size_t line = 0;
  const char* rest = std::from_chars(message.data() + at + 2, message.data() + message.size(), line).ptr;
  // A message without digits leaves 0, and a number past the text has no origin; both are passed
  // on as they came.
  if (line < 1 || line > origins_.size()) return message;
  const auto [file, number] = origins_[line - 1];
  return fmt::format("{}{}:{}{}", kFolder, files_[file], number, rest);
}

ShaderProgram* Shader::Program(const std::vector<std::string>& keywords) {
  // The entry is made before compiling, so a failure stays as null and is neither tried nor logged
  // again. The order of keywords counts: the same two the other way round make another entry.
  const auto [entry, isNew] = programs_.try_emplace(keywords);
  Compiled& compiled = entry->second;
  compiled.lastUse = Assets::Releases();
  if (!isNew) return compiled.program.get();

  std::string errors;
  compiled.program = ShaderProgram::Compile(*this, text_, keywords, errors);
  if (!compiled.program) {
    std::string located;
    std::istringstream messages(errors);
    for (std::string message; std::getline(messages, message);) located += "\n  " + Locate(message);
    Log::Fault("The shader \"{}\" does not compile:{}", name_, located);
  }
  return compiled.program.get();
}

void Shader::ReleaseIdlePrograms() {
  // One that did not compile stays, so that its errors are told once.
  std::erase_if(programs_,
                [](const auto& entry) { return entry.second.program && entry.second.lastUse != Assets::Releases(); });
}

ShaderPtr LoadShader(std::string_view name) {
  static std::map<std::string, ShaderPtr, std::less<>> loaded;
  // With its programs: a shader that only a game's materials used goes with them. One that stays keeps only the
  // programs that were drawn with lately.
  static const bool isCache = (Assets::AddCache([] {
                                 // A count of 1 means that only this map still holds the shader.
                                 std::erase_if(loaded, [](const auto& entry) { return entry.second.use_count() == 1; });
                                 for (const auto& [name, shader] : loaded) shader->ReleaseIdlePrograms();
                               }),
                               true);
  (void)isCache;
  if (const auto found = loaded.find(name); found != loaded.end()) return found->second;
  const auto source = Assets::Read(std::string(kFolder).append(name), ".glsl");
  // Nothing is stored for a missing file, so the next call looks for it again.
  if (!source) return nullptr;
  return loaded[std::string(name)] = std::make_shared<Shader>(std::string(name), *source);
}

}  // namespace engine
