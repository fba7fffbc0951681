#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "tools/play/player.hpp"
#include "tools/play/script.hpp"

// The commands that write a line of JSON to standard output.
namespace play {

void Dump(const Player& player);
void Measure(Player& player, double seconds);

// Times the frames that it is given to draw, and prints what `measure` prints. It draws once when it is made: a player
// would have had the context, the shaders and the pictures long since.
class FrameMeter {
 public:
  FrameMeter();
  // One frame of the player, drawn and timed.
  void Frame(Player& player);
  double Seconds() const { return seconds_; }
  void Print() const;

 private:
  std::vector<double> logic_, frames_;
  int drawCalls_ = 0;
  double seconds_ = 0;
};
// Taps `control` and draws every frame until `scene` has loaded and drawn its first frame that takes a finger: the
// time that took, and what it would take at 60 frames a second.
void MeasureOpening(Player& player, const std::string& control, const std::string& scene);
void ReportMonkey(const std::set<std::string>& scenes, size_t controls);

// Writes the keys of the data folder's store that the play has written, as `{"keys": {...}}`, to a new file N.json
// in `folder`, N counting up from 0. Keys that still hold a value that one of the script's `set` lines gave them are
// the script's, not the play's, and are left out.
void KeepPlayedKeys(const std::vector<Line>& lines, const std::string& data, const std::filesystem::path& folder);

}  // namespace play
