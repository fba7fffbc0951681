#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/render/resources.hpp"
#include "engine/scene/node.hpp"
#include "minigames/runners/road/rewards.hpp"

namespace engine {
class Data;
class Tween;
}  // namespace engine
namespace minigames {
class Blot;
}

namespace runners {

using namespace engine;

// The swaying board at the end of a level; the generator keeps one at a time. The ball's distance from its centre
// picks the tier that pays. Each road says where its ball is, its colours and who pays.
class RoadTarget : public Component {
 public:
  Handle<Node> centerPoint;
  Handle<Tween> tweenPos;  // the sway
  Handle<minigames::Blot> blot;
  MaterialPtr colorMaterial;
  std::vector<SR_Target_Reward> rewardInfos;
  Vec3 catchSize{0};  // of the box that catches the ball, around the centre

  // The tier for a hit `distance` thousandths from the centre: the first it is within, else the last.
  int CalculateResult(float distance) const { return TierOf(rewardInfos, distance); }
  // The ball has reached the board at `point`.
  void Hit(Vec3 point);
  bool WasHit() const { return !IsEnabled(); }

  void Start() override;
  void Update() override;

 protected:
  // The ball, while it flies into the target.
  virtual Handle<Node> FlyingBall() const = 0;
  virtual Color BallColor() const = 0;
  // The colour of the level's road, once it has been dressed.
  virtual std::optional<Color> ThemeColor() const = 0;
  virtual void Pay(const std::string& text, int money, Color color) const = 0;

 private:
  Routine TakeThemeColor_Cor();
};

// Dresses a target on `node` as a board at `height` with the tiers of `road`'s "tiers": their colours, bounds,
// compliments and coins.
void DressTarget(RoadTarget& target, Handle<Node> world, Handle<Node> node, const Data& road, float height);

}  // namespace runners
