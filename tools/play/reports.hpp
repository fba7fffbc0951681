#pragma once

#include <set>
#include <string>

#include "tools/play/player.hpp"

// The commands that write a line of JSON to standard output.
namespace play {

void Dump(const Player& player);
void Measure(Player& player, double seconds);
void ReportMonkey(const std::set<std::string>& scenes, size_t controls);

}  // namespace play
