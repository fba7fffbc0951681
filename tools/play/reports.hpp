#pragma once

#include <set>
#include <string>

#include "tools/play/player.hpp"

// The commands that write a line of JSON to standard output.
namespace play {

void Dump(const Player& player);
void Measure(Player& player, double seconds);
// Taps `control` and draws every frame until `scene` has loaded and drawn its first frame that takes a finger: the
// time that took, and what it would take at 60 frames a second.
void MeasureOpening(Player& player, const std::string& control, const std::string& scene);
void ReportMonkey(const std::set<std::string>& scenes, size_t controls);

}  // namespace play
