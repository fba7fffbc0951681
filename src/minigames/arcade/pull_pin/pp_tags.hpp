#pragma once

namespace Zib {

inline constexpr const char* kBombTag = "Bomb";
inline constexpr const char* kGatesTag = "Gates";  // the trigger across the mouth of a glass

}  // namespace Zib
