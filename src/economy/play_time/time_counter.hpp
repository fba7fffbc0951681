#pragma once

#include <string>
#include <string_view>

#include "economy/fwd.hpp"
#include "engine/scene/component.hpp"

namespace economy {

// The names are part of stored keys and of analytics events.
enum class TimeCounterType {
  None,
  InSlime,
  InMake,
  InPlayMakeSlime,
  InPhoto,
  InPaint,
  InHelix,
  InSlimeHit,
  InSlimeRoadJump,
  InSlimeRoadRoll,
  InHalfGlass,
  InPaintPop,
  InMaze,
  InPinball,
  InMatch3,
  InVemo,
  InJellySlime,
  InSlimeShop,
  InPullPin,
  InFluids,
  InPopIt,
  InStretch,
  InIceSlime,
};

std::string_view NameOf(TimeCounterType type);

// Measures the time spent in each mode, for the achievements and for analytics.
class TimeCounter : public Single<TimeCounter> {
 public:
  TimeCounterType type = TimeCounterType::None;
  float saveTime = 0;  // seconds between reports; totals take whole seconds only, so at least 1
  float curTimer = 0;
  std::string slime_GameMode;
  std::string slime_Category;
  std::string slime_SelectedItemIndex;

  // The unreported part of the running period is dropped.
  void ChangeType(TimeCounterType newType);
  void ChangeType_Slime(std::string gameMode, std::string category, std::string selectedItemIndex);

  void Update() override;

 private:
  // Adds the period to a stored total. True when that entered a ten-second step not yet reported.
  bool AddToTotal(const std::string& name) const;
};

// ChangeType, when there is a counter.
void CountTimeIn(TimeCounterType mode);

}  // namespace economy
