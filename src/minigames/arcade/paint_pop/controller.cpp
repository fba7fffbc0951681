/*
 * Runs an attempt at a level, from the start screen through painting and moving between disks to a
 * win or a loss. Update fires shots at a fixed interval, and their outcomes come back through the
 * OnRaycast methods: a hit paints a part, a near miss charges the rainbow attack, and a wall ends
 * the attempt. A fully painted disk leads either to the next station or to the win. The disk hands
 * play back by setting S1_Game once it has unfolded, so no shot is fired by the clock before that.
 */
#include "minigames/arcade/paint_pop/controller.hpp"

#include <algorithm>

#include "economy/offers/action_offer.hpp"
#include "economy/wallet/pay.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/time.hpp"
#include "engine/render/light.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/ui_sprite.hpp"
#include "minigames/arcade/paint_pop/colors_controller.hpp"
#include "minigames/arcade/paint_pop/disk.hpp"
#include "minigames/arcade/paint_pop/level_controller.hpp"
#include "minigames/arcade/paint_pop/player.hpp"
#include "minigames/common/level_track.hpp"
#include "minigames/common/slime_face.hpp"
#include "shell/ads/ads_manager.hpp"

namespace paint_pop {
namespace {

using Mood = minigames::SlimeFace::Mood;

constexpr float kWinAdDelay = 1.2f;
constexpr float kClockSlack = 1e-4f;  // six frames of a sixtieth are a tenth of a second, whatever the rounding

}  // namespace

PaintPop_Controller::PaintPop_Controller() {
  names = {"PaintPop_Controller_CurrentLevel", "Pop", economy::TimeCounterType::InPaintPop,
           economy::TypeAchive::PaintPop_LevelReached};
  physicsStep = 1.f / Time::kMaxFrameRate;  // flying walls move in every frame
}

// ---- Starting

void PaintPop_Controller::PreInit() {
  LevelGame::PreInit();
  SetNearValue(0);
  Light::SetAmbient(kWhite);
}

void PaintPop_Controller::Init() {
  ChangeState(State::S0_BeforeStart);
  mode = Mode::Basic;
  // The mode is already Basic here, which lets the progress bar fall back; in Rainbow mode it can
  // only rise.
  SetCurDiskIndex(0);
  disk->Reset();
  player->Reset();
  PaintPop_ColorsController::Instance->Init(currentLevel - 1, true);
  PaintPop_LevelController::Instance->Init(currentLevel - 1);
  player->Init();
  player->face->SetMood(Mood::Smile);
  disk->Init();
  BeginAttempt();
}

void PaintPop_Controller::ChangeState(State newState) {
  state = newState;
  if (state == State::S0_BeforeStart || state == State::S1_Game) {
    startContainer->SetActive(state == State::S0_BeforeStart);
    btnNearMiss->SetActive(state == State::S1_Game);
  } else if (state == State::S2_GoToNextDisk) {
    // Ends a rainbow attack with the disk it was used on, before the next disk gets its colouring
    // type.
    mode = Mode::Basic;
    player->MoveToNextDisk();
    PaintPop_ColorsController::Instance->SetRandomTypeColored();
    disk->MoveToNextPoint();
  }
}

void PaintPop_Controller::SetCurDiskIndex(int index) {
  curDiskIndex = index;
  UpdateProgressBarUI();
}

void PaintPop_Controller::UpdateProgressBarUI() {
  // Finished disks count in full: with 3 disks of 20 parts, 5 painted on the second give 25 / 60,
  // about 0.42.
  const int painted = disk->CountColored() + curDiskIndex * disk->maxIndex;
  const float fill = static_cast<float>(painted) / (countDisksInLevel * disk->maxIndex);
  if (mode == Mode::Basic || fill > levelTrack->Value()) levelTrack->SetValue(fill);
}

// ---- Shooting

void PaintPop_Controller::UpdateShooting() {
  // Runs down even when nothing is fired, so after a pause the first press shoots at once. Rainbow
  // mode shoots without a press.
  curTimeShootDelta -= Time::Delta();
  const bool wantsToFire = isPress || mode == Mode::Rainbow;
  if (state != State::S1_Game || !wantsToFire || curTimeShootDelta > kClockSlack) return;
  Shoot();
  curTimeShootDelta = timeShootDelta;
}

void PaintPop_Controller::Shoot() { player->Shoot(); }

void PaintPop_Controller::OnRaycast_Ok() {
  disk->OnShoot();
  PayPlayCoins(2 * moneyRewardValue);
  // Read after OnShoot has counted the hit. With 20 parts a quarter is 5, so 5, 10 and 15 report
  // 1, 2 and 3, while 20 finishes the disk. The lower bound of 1 keeps the modulo below from
  // dividing by zero on a disk of fewer than four parts.
  const int painted = disk->CountColored(), quarter = std::max(disk->maxIndex / 4, 1);
  if (painted == disk->maxIndex) {
    FinishDisk();
  } else if (painted % quarter == 0) {
    onDiskQuarter(painted / quarter);
  }
}

void PaintPop_Controller::FinishDisk() {
  player->ResetSlimeMaterial();
  // The index moves on before the choice below, and the disk later uses it to find its new
  // station. With 3 disks it reaches 3 on the last one, which means a win, and no station is
  // looked up for it.
  SetCurDiskIndex(curDiskIndex + 1);
  soundRainbowAttackActivated->Stop();
  onDiskPainted();
  curDiskIndex < countDisksInLevel ? NextDisk() : GameOver(true);
}

void PaintPop_Controller::OnRaycast_Lose() {
  onWallHit();
  GameOver(false);
}

// ---- The rainbow attack

void PaintPop_Controller::OnRaycast_Near(Vec3 point) {
  if (curNearValue < maxNearValue) onNearMiss(point);
  SetNearValue(curNearValue + 1);
}

void PaintPop_Controller::SetNearValue(int value) {
  curNearValue = value;
  // The value itself may pass the maximum, as near misses go on counting; the label and the bar
  // stop at full, so 7 of 5 is shown as 5/5.
  const int shown = std::min(value, maxNearValue);
  nearValueLabelUI->SetText(fmt::format("{}/{}", shown, maxNearValue));
  nearProgressBarUI->fillAmount = static_cast<float>(shown) / maxNearValue;
  const bool isReady = value >= maxNearValue;
  // Tested before the button is switched on, so the sound marks the moment of filling and is not
  // repeated by further near misses.
  if (isReady && !nearButtonActive->IsActiveSelf()) soundRainbowAttackWasFilled->Play();
  nearButtonActive->SetActive(isReady);
}

void PaintPop_Controller::BtnNearMiss() {
  if (curNearValue < maxNearValue) return onRainbowNotReady();
  if (state != State::S1_Game) return;
  const auto colors = PaintPop_ColorsController::Instance;
  colors->SetRandomRainbowMaterial();
  // Set before the count is cleared, or the progress bar would drop. The part in front stays where
  // it is, so the attack repaints the disk from there and needs maxIndex hits to finish it.
  mode = Mode::Rainbow;
  disk->SetCountColored(0);
  SetNearValue(0);
  player->SetSlimeMaterial(colors->currentRainbowMaterial);
  PaintPop_LevelController::Instance->StartDestoryWalls();
  soundRainbowAttackActivated->Play();
  onRainbowAttack();
}

// ---- The end of an attempt

void PaintPop_Controller::GameOver(bool isWin) {
  state = State::S3_GameOver;
  player->face->SetMood(isWin ? Mood::Joy : Mood::Sad);
  if (isWin) {
    ShowWin();
    PayWinCrystals();
    LogMilestone(currentLevel);
    StartRoutine(GameOver_Win_Cor());
  } else {
    btnNearMiss->SetActive(false);
    ++countLoses;
    Lose();
  }
}

Routine PaintPop_Controller::GameOver_Win_Cor() {
  // Judged at once, since the player may go on to the next level meanwhile.
  const bool isReviewDue = currentLevel == levelToShowReviewDialog;
  const bool isInterstitialDue = IsNeedShowIntBanner();
  PlayWinEffect();
  co_await RealSeconds(kWinAdDelay);
  // A due review takes the place of the interstitial, so the two are not shown after the same win.
  if (isReviewDue) {
    LaunchReview();
  } else if (isInterstitialDue) {
    shell::AdsManager::ShowInterstitial(true);
  }
}

bool PaintPop_Controller::IsNeedShowIntBanner() const { return IsThirdOrLateEven(currentLevel); }

void PaintPop_Controller::BtnNextLevelAfterWin() {
  LevelUp();
  Init();
}

void PaintPop_Controller::BtnResetGame() {
  if (TakeLossInterstitial()) shell::AdsManager::ShowInterstitial(true);
  Init();
  // Init leaves the meter alone, so its charge is carried into the next level after a win; a
  // restart has to clear it here.
  SetNearValue(0);
}

// The offer's cool-down does not count here.
bool PaintPop_Controller::IsNeedShowSecondChanceWindow() {
  secondChanceOffer->UpdateIndicator();
  return !isWasSecondChanceShowAtThisRound;
}

void PaintPop_Controller::ActivateSecondChance() {
  LevelGame::ActivateSecondChance();
  player->face->SetMood(Mood::Smile);
  // Also brings back the rainbow button, which the loss had hidden. The painted parts and their
  // count are not touched here.
  ChangeState(State::S1_Game);
}

}  // namespace paint_pop
