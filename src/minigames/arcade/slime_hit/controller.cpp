/*
 * Runs an attempt from its set-up to a win or a loss. Init builds the level, and the generator
 * allows throwing once the ring has grown in. BtnClick moves the ball in hand to flying_, and a
 * ball leaves that list through Hit, OnBulletExpired or GameOver, so none is counted twice. A free
 * part takes the ball, while a part that is already hit ends the attempt. After a loss the ring
 * stays up as long as a second chance is on offer; otherwise the generator's lose tween ends by
 * calling Init again.
 */
#include "minigames/arcade/slime_hit/controller.hpp"

#include "economy/achievements/achieve_manager.hpp"
#include "economy/wallet/pay.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/tween/tweens.hpp"
#include "minigames/arcade/slime_hit/attempt_ui.hpp"
#include "minigames/arcade/slime_hit/bullet.hpp"
#include "minigames/arcade/slime_hit/colors_controller.hpp"
#include "minigames/arcade/slime_hit/level_generator.hpp"
#include "minigames/arcade/slime_hit/part.hpp"
#include "minigames/arcade/slime_hit/rotate_controller.hpp"
#include "shell/ads/ads_manager.hpp"

namespace slime_hit {
namespace {

using economy::TypeAchive;

constexpr int kDropsPerHit = 5;

}  // namespace

SlimeHit_Controller::SlimeHit_Controller() {
  names = {.levelKey = "SlimeHit_CurrentLevel",
           .tag = "Hit",
           .playTime = economy::TimeCounterType::InSlimeHit,
           .dailyWins = TypeAchive::Daily_SlimeHit_LevelReached};
  levelToShowReviewDialog = 15;
  bannerOnLooseLevel = 5;
  physicsStep = 1.f / Time::kMaxFrameRate;  // a force lasts one step, and the ball must move in every frame
}

// ---- Starting

void SlimeHit_Controller::PreInit() {
  LevelGame::PreInit();
  isStart = true;
}

// The order matters. The generator calls SetCountAttempts, which paints the markers from the
// colours chosen in PreInit; the colours' Init needs the maxAttempts set there; and CreateBullet
// takes its colour from a marker.
void SlimeHit_Controller::Init() {
  const int num = currentLevel - 1;
  BeginAttempt();
  SlimeHit_RotateController::Instance->Init(num);
  SlimeHit_ColorsController::Instance->PreInit(num);
  SlimeHit_LevelGenerator::Instance->Init(num);
  SlimeHit_ColorsController::Instance->Init(num);
  CreateBullet();
  onPlayBegins();
}

void SlimeHit_Controller::SetCountAttempts(int count) {
  maxAttempts = count;
  // Balls are numbered downwards: with 8 of them the first is 7, the last is 0, and -1 means that
  // none is left to throw.
  curAttempt = count - 1;
  UpdateAttemptsUI();
}

void SlimeHit_Controller::UpdateAttemptsUI() {
  using enum SlimeHit_AttemptUI_State;
  const auto colors = SlimeHit_ColorsController::Instance;
  for (int i = 0; i < std::ssize(attemptsUI); ++i) {
    // With maxAttempts 5 and curAttempt 2, markers 0 to 2 are enabled, 3 and 4 are shown as
    // thrown, and the rest are hidden.
    attemptsUI[i]->ChangeState(i >= maxAttempts ? NotActive : i > curAttempt ? Disable : Enable);
    if (i < maxAttempts)
      attemptsUI[i]->SetColor(IsBoss() ? colors->colorsForBoss.at(i) : colors->currentSettings.color2);
  }
}

// One that is kept in hand may have become another attempt's.
void SlimeHit_Controller::CreateBullet() {
  if (!curBullet) curBullet = Instantiate(bulletProtoform, bulletSpawnPoint);
  curBullet->ChangeColor(ColorOfAttempt());
}

Color SlimeHit_Controller::ColorOfAttempt() const {
  if (curAttempt >= 0 && curAttempt < std::ssize(attemptsUI)) return attemptsUI[curAttempt]->currentColor;
  Log::Error("attemptsUI [curAttempt] == null");
  return colorBullet;
}

// ---- Throwing

void SlimeHit_Controller::BtnClick() {
  if (!isStart || curAttempt < 0) return;
  if (!curBullet) return Log::Error("Current Bullet == null");
  // The ball is still on its way into the hand, so the click is ignored.
  if (curBullet->startTweenPos->IsEnabled()) return;
  curBullet->Shoot();
  // The exchange empties the hand; otherwise CreateBullet would keep the thrown ball and only
  // recolour it.
  flying_.push_back(std::exchange(curBullet, {}));
  if (--curAttempt >= 0) CreateBullet();
  UpdateAttemptsUI();
  onThrow();
}

void SlimeHit_Controller::Hit(SlimeHit_Part& part, SlimeHit_Bullet& bullet) {
  if (std::erase(flying_, &bullet) == 0) return;  // the attempt has ended
  particleHit->startColor = bullet.color;
  particleHit->Emit(kDropsPerHit);
  soundHit->Play();
  if (part.state == SlimeHit_Part_State::hited) {
    Bounce(bullet);
    return GameOver(false);
  }

  const auto colors = SlimeHit_ColorsController::Instance;
  // BtnClick has already lowered curAttempt, so this is the share of balls not yet thrown. After
  // the first of 10 throws curAttempt is 8, which gives 0.9.
  IsBoss() ? colors->BossHited(bullet.color) : colors->UpdateGradient((curAttempt + 1.f) / maxAttempts);
  part.Hit(bullet);
  bullet.node->Destroy();
  PayPlayCoins(2 * moneyPerHit);
  onLanded(bullet.color);
  // The last throw is not enough to win: an earlier ball may still be in the air, and could hit a
  // taken part or expire and be given back.
  if (curAttempt < 0 && flying_.empty()) GameOver(true);
}

void SlimeHit_Controller::Bounce(SlimeHit_Bullet& bullet) const {
  bullet.Rebound(Random::Pick(reboundPositions)->Position());
}

// A ball that has landed or bounced is no longer in the list, so a late timer gives nothing back.
void SlimeHit_Controller::OnBulletExpired(SlimeHit_Bullet& bullet) {
  if (std::erase(flying_, &bullet) > 0) GiveBallBack();
}

// The markers are updated before the ball is made. If the next ball is already in hand it stays
// there, and only takes the colour of the raised attempt.
void SlimeHit_Controller::GiveBallBack() {
  ++curAttempt;
  UpdateAttemptsUI();
  CreateBullet();
}

// ---- The end of an attempt

void SlimeHit_Controller::GameOver(bool isWin) {
  isStart = false;
  // The list is emptied before the balls bounce, so none of them can still score or be given back.
  // On a win it is empty already.
  for (const auto& bullet : std::exchange(flying_, {})) Bounce(*bullet);
  onGameOver(isWin);
  isWin ? WinLevel() : LoseLevel();
}

void SlimeHit_Controller::WinLevel() {
  PlayWinEffect();
  economy::SetProgress(TypeAchive::SlimeHit_LevelReached, currentLevel);
  CountDailyWin();
  PayWinCrystals();
  ShowWin();
  SlimeHit_LevelGenerator::Instance->DestroyAllParts(false);
  LevelUp();
  LogMilestone(currentLevel);
}

void SlimeHit_Controller::ResetGameAfterWin() {
  if (gameOverWindowWin->IsActiveSelf()) LevelGame::ResetGameAfterWin();
}

bool SlimeHit_Controller::IsNeedShowIntBanner() const { return IsThirdOrLateEven(currentLevel - 1); }

void SlimeHit_Controller::LoseLevel() {
  ++countLoses;
  soundLose->Play();
  // Returning here leaves the ring and its hit parts standing; the lose tween is started only if
  // the offer is declined.
  if (IsNeedShowSecondChanceWindow()) return OpenSecondChanceWindow();
  SlimeHit_LevelGenerator::Instance->Lose();
  if (TakeLossInterstitial()) shell::AdsManager::ShowInterstitial(true);
}

void SlimeHit_Controller::OpenSecondChanceWindow() {
  secondChanceWindow->SetActive(true);
  secondChanceButton->SetActive(shell::AdsManager::IsRewardedAvailable());
  LevelGame::OpenSecondChanceWindow();
}

// A reward that comes after the window has gone must not reach into the next attempt.
void SlimeHit_Controller::ActivateSecondChance() {
  if (!secondChanceWindow->IsActiveSelf()) return;
  LevelGame::ActivateSecondChance();
  isStart = true;
  GiveBallBack();
  onPlayBegins();
}

void SlimeHit_Controller::SecondChanceDeclined() {
  SlimeHit_LevelGenerator::Instance->Lose();
  LevelGame::SecondChanceDeclined();
}

}  // namespace slime_hit
