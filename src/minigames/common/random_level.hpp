#pragma once

#include <string>

namespace minigames {

// Which designed level is played. Past the last of them one is drawn, and kept until it is won or skipped.
struct RandomLevel {
  std::string key;        // of the level that was drawn
  int lastInOrder = 1;    // the levels up to this one play their own template
  int firstDrawn = 1;     // later ones draw from here
  int endOfDrawn = 1;     // up to, but not including, here
  int templateCount = 1;  // a stored number outside 1..this is drawn again

  int TemplateFor(int level) const;
  // After a win or a skip.
  void Forget() const;
};

}  // namespace minigames
