#pragma once

#include <string>
#include <vector>

#include "economy/offers/action_offer.hpp"
#include "engine/render/resources.hpp"
#include "minigames/runners/color_road/sr_types.hpp"
#include "minigames/runners/road/road_game.hpp"
#include "minigames/runners/road/slime_config.hpp"

namespace runners {
class SR_ParticleRingTake;
}

namespace color_road {

using namespace engine;

class SR_Ball;
class SR_ColorSettings;
class SR_Part;
class SR_Ring;
class SR_RoadGenerator;

// The second chance's offer.
class SRSecondChanceTBI : public economy::ActionOffer {};

// Runs the colour road: builds the level's roads, steers the ball by the finger, judges each ring it takes and pays
// for the streak and the target. A ring of another colour ends the run.
class SR_Controller : public Single<SR_Controller, runners::RoadGame> {
 public:
  static constexpr const char* kShopPrefix = "SR";
  static constexpr const char* kConfigKey = "CurrentConfig";

  SR_Controller_State state = SR_Controller_State::S0_None;
  bool isGenerateConfig = true;
  int configNum = 0;
  std::vector<runners::SlimeConfig> configs;  // the designed levels, when they are not generated

  Handle<SR_RoadGenerator> roadGenerator;
  Handle<SR_ColorSettings> colorSettings;
  Handle<SR_Ball> ball;
  Handle<runners::SR_ParticleRingTake> particleRingTakeProtoform;
  Handle<AudioSource> soundTakeRingBall, soundTakeRingSelector, soundTakeRingCoin;
  bool is_Debug_ImmortalBall = false;

  SR_Controller();

  void PreInit() override;
  void Init() override;
  void GameTap() override;
  Handle<SR_Part> BallNeedNextPart(Handle<SR_Part> oldPart);
  void ChangeColorBall(runners::SR_RoadGenerator_Colors color);
  void RingTake(Handle<SR_Ring> ring, bool isGenerateReward);
  void GenerateReward();
  void ChangeState(SR_Controller_State newState);
  void GameOver(bool isWin) override;
  void GameOver_Target(const std::string& text, int money, Color color);
  void ActivateSecondChance() override;
  void FastGameOver() override;
  // The five-star window, where the hub has one.
  void AlternativeRate();
  bool IsRunning() const override;

 private:
  void OnGiftShown(bool isShown) override;
};

}  // namespace color_road
