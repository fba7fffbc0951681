#pragma once

#include <string>
#include <vector>

#include "engine/core/color.hpp"
#include "engine/scene/node.hpp"

namespace engine {
class Label;
}

namespace runners {

using namespace engine;

// A tier of rings taken in a row.
struct SR_Streak {
  int minValue = 0;
  std::string textStreak;  // a compliment, under "sr/compliment/"
  float multiplier = 1;
};

// A ring of the finish target, from the centre out.
struct SR_Target_Reward {
  int distanceToResult = 0;  // thousandths of a unit from the centre, exclusive
  std::string textScore;     // a compliment
  int money = 0;
  Color color;
};

// The last tier that `streak` has reached, else the first; none of none.
const SR_Streak* FindStreak(const std::vector<SR_Streak>& tiers, int streak);
// What a ring pays at `level` in a tier of `multiplier`: 5 to 15 a ring, by a tenth of the level, twice over.
int StreakCoins(int level, float multiplier);
// The target's ring for a hit `distance` thousandths from its centre: the first it is within, else the last.
int TierOf(const std::vector<SR_Target_Reward>& rings, float distance);

// A label that floats up from the ball and fades: the compliment and the coins.
class SR_Reward : public Component {
 public:
  Handle<Label> rewardLabel_streak;
  Handle<Label> rewardLabel_value;

  void ChangeText(const std::string& labelStreak, const std::string& labelValue);
  void ChangeColor(Color color);
  void EndTween() { node->Destroy(); }
};

}  // namespace runners
