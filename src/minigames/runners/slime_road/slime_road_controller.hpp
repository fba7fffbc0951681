#pragma once

#include <string>
#include <vector>

#include "economy/offers/action_offer.hpp"
#include "engine/render/resources.hpp"
#include "minigames/runners/road/road_game.hpp"
#include "minigames/runners/slime_road/slime_road_types.hpp"

namespace slime_road {

using namespace engine;

class SlimeRoad_Ball;
class SlimeRoad_ColorSettings;
class SlimeRoad_Part;
class SlimeRoad_Ring;
class SlimeRoad_RoadGenerator;

class SlimeRoadSecondChanceTBI : public economy::ActionOffer {};

// Runs the slime road: the ball hops through rings, takes super jumps into the air between roads, and once it has
// passed the level's rings, the next road ends in the target. Clipping a ring's rim on the road ends the run.
class SlimeRoad_Controller : public Single<SlimeRoad_Controller, runners::RoadGame> {
 public:
  static constexpr const char* kShopPrefix = "SlimeRoad";

  SlimeRoad_Controller_State state = SlimeRoad_Controller_State::S0_None;
  Handle<SlimeRoad_RoadGenerator> roadGenerator;
  Handle<SlimeRoad_ColorSettings> colorSettings;
  Handle<SlimeRoad_Ball> ball;
  Handle<SlimeRoad_ParticleRingTake> particleRingTakeProtoform, particleRingTakeProtoform_Crystal;
  Handle<AudioSource> soundTake;

  SlimeRoad_Controller();

  // 5 rings up to level 3, three more every four levels, at most 200.
  static int ScoreToEndLevel(int level);

  void PreInit() override;
  void Init() override;
  void GameTap() override;
  Handle<SlimeRoad_Part> BallNeedNextPart(Handle<SlimeRoad_Part> oldPart);
  void ChangeState(SlimeRoad_Controller_State newState);
  void RingTake(Handle<SlimeRoad_Ring> ring, bool isGenerateReward);
  void GenerateReward();
  void GameOver(bool isWin) override;
  void GameOver_Target(const std::string& text, int money, Color color);
  void ActivateSecondChance() override;
  void FastGameOver() override;
  bool IsRunning() const override;
};

}  // namespace slime_road
