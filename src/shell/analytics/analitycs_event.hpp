#pragma once

#include <string>
#include <vector>

#include "platform/analytics_log.hpp"

namespace Zib {

enum class ParameterValueType { String, Long, Double };

// A parameter as a designer writes it: the value is a text, whatever its type.
struct AnalitycsParameter {
  std::string name, value;
  ParameterValueType valueType = ParameterValueType::String;
};

class AnalitycsEvent {
 public:
  using Parameters = std::vector<platform::EventParameter>;

  std::string eventName;

  explicit AnalitycsEvent(std::string name) : eventName(std::move(name)) {}
  // Skips the entries that have no name.
  AnalitycsEvent(std::string name, const Parameters& entries);
  // Throws std::invalid_argument for a number that does not parse.
  AnalitycsEvent(std::string name, const std::vector<AnalitycsParameter>& entries);

  void AddParameter(platform::EventParameter parameter) { parameters.push_back(std::move(parameter)); }
  void AddParameter(const Parameters& more) { parameters.insert(parameters.end(), more.begin(), more.end()); }
  Parameters GetParameters() const { return parameters; }

 private:
  Parameters parameters;
};

}  // namespace Zib

namespace shell {
using Zib::AnalitycsEvent;
using Zib::AnalitycsParameter;
using Zib::ParameterValueType;
}  // namespace shell
