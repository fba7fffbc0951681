#pragma once

#include <string>
#include <typeinfo>

namespace engine {

// "PopIt::AdsLocker" and "AdsLocker".
std::string FullTypeName(const std::type_info& type);
std::string ShortTypeName(const std::type_info& type);

}  // namespace engine
