/*
 * Pure functions without shared state: each result depends on the arguments alone, so callers keep
 * the meter, the counts and the random draw.
 */
#include "minigames/runners/jelly_slice/js_rules.hpp"

#include <algorithm>
#include <cmath>

namespace jelly_slice::rules {

Band BandFor(int level, int roll) {
  if (level <= 10) return Band::Easy;
  // From level 11 on, each ten levels a band: the share out of 100 of the harder list.
  struct Step {
    int upTo, share;
    Band harder, easier;
  };
  static constexpr Step kSteps[] = {{20, 50, Band::Medium, Band::Easy},  {30, 60, Band::Medium, Band::Easy},
                                    {40, 70, Band::Medium, Band::Easy},  {50, 80, Band::Medium, Band::Easy},
                                    {60, 90, Band::Medium, Band::Easy},  {70, 95, Band::Medium, Band::Easy},
                                    {80, 50, Band::Hard, Band::Medium},  {90, 60, Band::Hard, Band::Medium},
                                    {100, 70, Band::Hard, Band::Medium}, {110, 80, Band::Hard, Band::Medium}};
  for (const Step& step : kSteps) {
    // The first step that reaches the level decides: at level 25 a roll of 59 gives Medium and 60
    // gives Easy.
    if (level <= step.upTo) return roll < step.share ? step.harder : step.easier;
  }
  return roll < 90 ? Band::Hard : Band::Medium;
}

std::vector<Slot> SlotsOf(int entry, int entries) {
  const bool isLast = entry == entries - 1;
  const int count = entry != 1 && isLast ? 4 : 3;
  std::vector<Slot> slots(count, Slot::Random);
  if (entry == 1) slots.back() = Slot::Key;
  // Written after the key, so with only two entries the finish road takes the key's slot.
  if (isLast) slots.back() = Slot::Finish;
  return slots;
}

// None up to level 3, odd levels up to 50, every level from 51.
bool HasInterstitial(int level) { return level > 3 && (level - 1 >= 50 || level % 2 != 0); }

// Both slopes meet at 0.05 with a factor of 1; a height of 0.1 gives about 1.17.
float SquashSpeed(float scaleY) { return (scaleY > 0.05f ? scaleY * 10 + 2.5f : scaleY * 20 + 2) / 3; }

// A yaw of 355 counts as -5 and gives -50.
float BackdropSide(float cameraYaw) { return std::clamp(std::remainder(cameraYaw, 360.f) * 10, -90.f, 90.f); }

float BackdropFollow(float deltaTime) { return std::clamp(deltaTime * 0.5f, 0.f, 1.f); }

float SideLimit(float scaleX, float curWidth, float origWidth) {
  return scaleX * -6 * (origWidth > 0 ? curWidth / origWidth : 1) + 1.4f;
}

MedkitPickup AddMedkit(float meter, int fullMedKitMoney) {
  MedkitPickup result;
  if (meter >= kMedkitReady) result.coins = 2 * fullMedKitMoney;
  result.meter = meter + kMedkitStep;
  // True only on the crossing: from empty, the tenth pickup reaches 101, and the eleventh pays
  // coins instead.
  result.becameReady = meter < kMedkitReady && result.meter >= kMedkitReady;
  return result;
}

WinCount CountWin(float health) {
  WinCount count;
  // Truncates: a health of 0.557 gives 55 steps and 110 coins.
  count.steps = static_cast<int>(100 * health);
  count.coins = count.perStep * count.steps;
  return count;
}

int SkinChance(int chestsOpened) { return chestsOpened <= 0 ? 100 : chestsOpened == 1 ? 80 : 5; }

}  // namespace jelly_slice::rules
