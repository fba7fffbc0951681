/*
 * Builds an event's parameter list, either from ready platform parameters or from a designer's
 * texts, which are first turned into the type each entry names.
 */
#include "shell/analytics/analitycs_event.hpp"

#include <stdexcept>

#include "engine/core/text.hpp"

namespace Zib {

namespace {

platform::EventParameter Convert(const AnalitycsParameter& entry) {
  const auto parsed = [&](auto number) {
    // Thrown inside the constructor, so one bad number means no event is made at all.
    if (!number) throw std::invalid_argument("\"" + entry.value + "\" is not a number");
    return platform::EventParameter{entry.name, *number};
  };
  if (entry.valueType == ParameterValueType::Long) return parsed(engine::ParseInt64(entry.value));
  if (entry.valueType == ParameterValueType::Double) return parsed(engine::ParseNumber(entry.value));
  return {entry.name, entry.value};
}

}  // namespace

AnalitycsEvent::AnalitycsEvent(std::string name, const Parameters& entries) : eventName(std::move(name)) {
  for (const auto& entry : entries) {
    if (!entry.name.empty()) AddParameter(entry);
  }
}

AnalitycsEvent::AnalitycsEvent(std::string name, const std::vector<AnalitycsParameter>& entries)
    : eventName(std::move(name)) {
  // Unlike the constructor above, this one keeps entries without a name.
  for (const auto& entry : entries) AddParameter(Convert(entry));
}

}  // namespace Zib
