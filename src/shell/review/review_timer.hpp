#pragma once

#include <string>

namespace shell {

// Asks for the delayed review, once ever, when the player has stayed on one screen for long enough.
struct ReviewTimer {
  std::string reviewShowedPrefKey;
  int timeToShowDelayedReview;  // seconds
  float currentTimerToReview = 0;
  bool reviewShowed = false;

  // Starts the count over.
  void Load();
  void Update();
};

}  // namespace shell
