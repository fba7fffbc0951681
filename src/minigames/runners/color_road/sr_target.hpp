#pragma once

#include <string>
#include <vector>

#include "engine/render/resources.hpp"
#include "engine/scene/node.hpp"
#include "minigames/runners/color_road/sr_types.hpp"

namespace engine {
class Label;
class Tween;
}  // namespace engine
namespace minigames {
class Blot;
}

namespace color_road {

using namespace engine;

// The swaying board at the end of the level; the generator keeps one at a time. The ball's distance from its centre
// picks the tier that pays.
class SR_Target : public Single<SR_Target> {
 public:
  Handle<Node> centerPoint;
  Handle<Tween> tweenPos;  // the sway
  Handle<minigames::Blot> blot;
  MaterialPtr colorMaterial;
  std::vector<SR_Target_Reward> rewardInfos;
  Vec3 catchSize{0};  // of the box that catches the ball, around the centre

  // The tier for a hit `distance` thousandths from the centre: the first it is within, else the last.
  int CalculateResult(float distance) const;
  // The ball has reached the board at `point`.
  void Hit(Vec3 point);
  bool WasHit() const { return !IsEnabled(); }

  void Start() override;
  void Update() override;

 private:
  Routine TakeThemeColor_Cor();
};

using runners::SR_Reward;

}  // namespace color_road
