/*
 * Demangles type names, falling back to the raw name where that fails.
 */
#include "engine/core/type_name.hpp"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace engine {

std::string FullTypeName(const std::type_info& type) {
  // The demangler allocates with malloc, hence std::free.
  const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                         std::free);
  return name ? name.get() : type.name();
}

std::string ShortTypeName(const std::type_info& type) {
  const std::string name = FullTypeName(type);
  // Without a ':' rfind gives npos, and npos + 1 is 0: the whole name.
  return name.substr(name.rfind(':') + 1);
}

}  // namespace engine
