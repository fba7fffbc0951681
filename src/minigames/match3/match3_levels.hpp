// Where the levels live, and the list of them that the game plays.
#pragma once

#include <string_view>

namespace match3 {

inline constexpr std::string_view kLevelsFolder = "match3/Levels";

}  // namespace match3
