#pragma once

namespace economy {

// One frame of the coin label's count from `shown` towards `balance`. Big gaps are crossed at fixed
// high speeds, the last thousand coins at `slowSpeed` (coins a second).
double CountTowards(double shown, int balance, float slowSpeed, float seconds);

}  // namespace economy
