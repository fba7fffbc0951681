/*
 * Sends a reward label towards a random end point and destroys its node once EndTween is called.
 */
#include "minigames/arcade/helix/helix_reward.hpp"

#include "engine/core/random.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/ui/label.hpp"

namespace helix {

void HelixReward::ChangeText(const std::string& text) { rewardLabel->SetText(text); }

void HelixReward::ChangeColor(Color color) { rewardLabel->color = color; }

void HelixReward::EndTween() { node->Destroy(); }

void HelixReward::OnCreate() {
  // The bounds must be set by now. Each label draws its own end, so that rewards in quick
  // succession spread out.
  tweenPos->to = {Random::Range(minEndPosition.x, maxEndPosition.x), Random::Range(minEndPosition.y, maxEndPosition.y),
                  0};
  tweenPos->Restart();
}

}  // namespace helix
