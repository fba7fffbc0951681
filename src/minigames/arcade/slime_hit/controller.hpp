#pragma once

#include <vector>

#include "minigames/arcade/slime_hit/fwd.hpp"
#include "minigames/common/level_game.hpp"

namespace slime_hit {

constexpr bool IsBossLevel(int level) { return level % 15 == 0; }

// Slime hit: every ball must land on a part of the turning ring that has none yet.
class SlimeHit_Controller : public Single<SlimeHit_Controller, minigames::LevelGame> {
 public:
  bool isStart = false;  // throwing is allowed
  std::vector<Handle<SlimeHit_AttemptUI>> attemptsUI;
  int maxAttempts = 0;
  int curAttempt = -1;  // the ball in hand; they count down to -1
  Handle<SlimeHit_Bullet> bulletProtoform;
  Handle<Node> bulletSpawnPoint;
  std::vector<Handle<Node>> reboundPositions;
  Handle<SlimeHit_Bullet> curBullet;
  Color colorBullet;
  int moneyPerHit = 0;
  Handle<ParticleSystem> particleHit;
  Handle<AudioSource> soundHit;
  Handle<Node> secondChanceButton;  // the video's

  // For the scene's effects.
  Event<> onPlayBegins;  // an attempt, or its second chance
  Event<> onThrow;
  Event<Color> onLanded;
  Event<bool> onGameOver;

  SlimeHit_Controller();

  void PreInit() override;
  void Init() override;
  bool IsBoss() const { return IsBossLevel(currentLevel); }
  void SetCountAttempts(int count);
  void UpdateAttemptsUI();
  // Unless there is one in hand.
  void CreateBullet();

  void BtnClick();
  void Hit(SlimeHit_Part& part, SlimeHit_Bullet& bullet);
  // A ball that has touched nothing is given back.
  void OnBulletExpired(SlimeHit_Bullet& bullet);

  void GameOver(bool isWin) override;
  void ResetGameAfterWin() override;
  bool IsNeedShowIntBanner() const override;
  // With or without a video to offer, since it is the only window of a loss.
  void OpenSecondChanceWindow() override;
  void ActivateSecondChance() override;
  void SecondChanceDeclined() override;

 protected:
  bool HasEarnedSecondChance() const override { return 2 * curAttempt <= maxAttempts; }

 private:
  Color ColorOfAttempt() const;
  void GiveBallBack();
  void Bounce(SlimeHit_Bullet& bullet) const;
  void WinLevel();
  void LoseLevel();

  std::vector<Handle<SlimeHit_Bullet>> flying_;
};

}  // namespace slime_hit
