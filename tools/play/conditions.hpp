#pragma once

#include <string>

#include "tools/play/player.hpp"
#include "tools/play/script.hpp"

namespace play {

struct Verdict {
  bool holds;
  std::string found;  // what was there instead
};

// Of the words after `expect` or `until`.
bool IsCondition(const Line& line);
Verdict Judge(const Player& player, const Line& line);

}  // namespace play
