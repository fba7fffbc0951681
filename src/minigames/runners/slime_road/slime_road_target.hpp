#pragma once

#include <vector>

#include "engine/render/resources.hpp"
#include "engine/scene/node.hpp"
#include "minigames/runners/slime_road/slime_road_types.hpp"

namespace engine {
class Tween;
}
namespace minigames {
class Blot;
}

namespace slime_road {

using namespace engine;

// The swaying board that ends the level, as the colour road's: the ball's distance from its centre picks the tier.
class SlimeRoad_Target : public Single<SlimeRoad_Target> {
 public:
  Handle<Node> centerPoint;
  Handle<Tween> tweenPos;
  Handle<minigames::Blot> blot;
  MaterialPtr colorMaterial;
  std::vector<SlimeRoad_Target_Reward> rewardInfos;
  Vec3 catchSize{0};

  int CalculateResult(float distance) const { return runners::TierOf(rewardInfos, distance); }
  void Hit(Vec3 point);

  void Start() override;
  void Update() override;

 private:
  Routine TakeThemeColor_Cor();
};

}  // namespace slime_road
