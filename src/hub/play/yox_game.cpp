/*
 * Runs a play session on the slime, frame by frame, once Open has set isStarted. Update counts
 * down the pickup timers and the bonuses, while LateUpdate reads the touch from the deformer and
 * passes it on to UpdateReward for coins and UpdateSquish for sound. A Bonus is a short-lived view
 * onto the game's own fields, so flag, time, icon and bar go through one piece of code for all
 * three. Start has to come before Open and LateUpdate, since it fetches SMD and the mode.
 */
#include "hub/play/yox_game.hpp"

#include "economy/exchange/plus_currency.hpp"
#include "economy/wallet/pay.hpp"
#include "economy/wallet/rewarded_video_controller.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/material.hpp"
#include "engine/store/store.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/ui_sprite.hpp"
#include "engine/window/device.hpp"
#include "hub/play/bonus_star.hpp"
#include "hub/play/slime_settings.hpp"
#include "hub/play/slime_sound_buttons.hpp"
#include "hub/play/swimming_objects_controller.hpp"
#include "hub/slime/slime_mesh_deformer.hpp"
#include "shell/ads/ads_manager.hpp"
#include "shell/review/rate_dialog.hpp"

namespace hub {
namespace {

constexpr const char* kSoundKey = "SlimeGame_SlimeSoundNum";
constexpr int kPaintMode = 3;
constexpr int kPlainMode = 7;
constexpr float kPickedColorAlpha = 0.78f;
constexpr float kShortestSquish = 5;  // seconds

constexpr Vec2 kBowlCentre{0.5f * kScreenWidth, 0.57f * kScreenHeight};
constexpr float kBowlRadius = 0.23f * kScreenHeight;

// Counts a pickup's timer down, and winds it up again once it is due.
bool IsDue(float& timer, bool isDoubled, float baseTime, float spread) {
  // A doubled pickup drains its timer twice as fast, so a bonus takes effect in the middle of a
  // wait. With a base of 5 and a spread of 2 the wait is 3 to 7 seconds, or 1.5 to 3.5 when
  // doubled. The timers begin at 0, so the first call is due at once.
  timer -= (isDoubled ? 2 : 1) * Time::Delta();
  if (timer > 0) return false;
  timer = baseTime + Random::Range(-spread, spread);
  return true;
}

}  // namespace

// The fields of one of the three bonuses, which all run alike.
struct YoxGame::Bonus {
  const char* key;
  // The references lead to the fields of YoxGame itself, so a copied or temporary Bonus works on
  // the real state, and const methods can still change it.
  bool& isOn;
  float& secondsLeft;
  float seconds;
  Handle<Node> icon;
  Handle<UISprite> bar;

  void Activate(bool resetTimer) const {
    isOn = true;
    if (icon) icon->SetActive(true);
    if (!resetTimer) return;
    // Stored at once: a video has paid for it, and the player may leave before the next hundredth frame.
    secondsLeft = seconds;
    Store::SetFloat(key, secondsLeft);
  }

  void Restore() const {
    // The cap keeps the bar at 1 or below: 300 stored seconds against a length of 120 come back as
    // 120.
    secondsLeft = std::min(Store::GetFloat(key), seconds);
    if (secondsLeft > 0) Activate(false);
  }

  // Answers whether it ran out in this frame.
  bool RunsOut() const {
    // A bonus that is off answers false, so true comes once for each run, in the frame that clears
    // isOn.
    if (!isOn) return false;
    secondsLeft -= Time::Delta();
    if (bar) bar->fillAmount = secondsLeft / seconds;
    isOn = secondsLeft > 0;
    if (!isOn && icon) icon->SetActive(false);
    // Stored on every hundredth frame only: losing a second of bonus is fine, a write a frame is not.
    if (!isOn || Time::FrameCount() % 100 == 0) Store::SetFloat(key, std::max(secondsLeft, 0.0f));
    return !isOn;
  }
};

YoxGame::Bonus YoxGame::MoneyBonus() {
  return {"YoxGame_Timer_Bonus", isBonusActivate, timer_Bonus, timeBonus, bonusIcon, bonusBar};
}

YoxGame::Bonus YoxGame::CoinBonus() {
  return {"YoxGame_X2_Spawn_Coin_timer", X2_Spawn_Coin, X2_Spawn_Coin_timer, X2_Spawn_Coin_time, X2_Spawn_Coin_Icon,
          X2_Spawn_Coin_Progress};
}

YoxGame::Bonus YoxGame::CrystalBonus() {
  return {"YoxGame_X2_Spawn_Crystal_timer",
          X2_Spawn_Crystal,
          X2_Spawn_Crystal_timer,
          X2_Spawn_Crystal_time,
          X2_Spawn_Crystal_Icon,
          X2_Spawn_Crystal_Progress};
}

void YoxGame::ActivateBonus(bool resetTimer) { MoneyBonus().Activate(resetTimer); }
void YoxGame::Activate_X2_Coin(bool resetTimer) { CoinBonus().Activate(resetTimer); }
void YoxGame::Activate_X2_Crystal(bool resetTimer) { CrystalBonus().Activate(resetTimer); }

void YoxGame::CheckAllBonuses() {
  for (const Handle<BonusStar>& star : bonuses) {
    if (star) star->Check();
  }
}

void YoxGame::OfferStarAgain(size_t index) {
  if (index < bonuses.size() && bonuses[index]) bonuses[index]->BonusSetActive(true);
}

void YoxGame::OnCreate() {
  minigameLoaded = false;
  shell::HubLink::OnDeleteObjectsInMiniGames.Add(this, [this](bool immediately) {
    // Once an immediate deletion has been asked for, the flag stays set and later calls delete at
    // once too.
    deleteImmidiate |= immediately;
    DeleteObjectsInMiniGames();
  });
  Device::KeepScreenAwake(true);
  Time::SetFixedStep(0.02f);
  Time::SetMaxStep(0.05f);
  if (BonusPanel) BonusPanel->SetActive(false);
}

void YoxGame::Start() {
  SMD = slimeObj->Get<SlimeMeshDeformer>();
  slimeObj->SetActive(false);
  mode = Store::GetInt(kModeKey);
  ChangeSlimeSound(Store::GetInt(kSoundKey));
  Time::SetTargetFrameRate(300);
}

void YoxGame::Open(bool isInSlime) {
  if (isInSlime) LoadReviewShowed();
  economy::ShowPlusButtons(false);
  Camera::Main()->fieldOfView = basicFOV;
  slimeObj->SetActive(true);
  if (const auto wallet = economy::RewardedVideoController::Instance) {
    wallet->currencyLabel->node->Parent()->SetActive(true);
  }
  if (const auto rateDialog = shell::RateDialog::Instance) rateDialog->canShowInRuntime = false;
  isStarted = true;
  Time::SetScale(1);
  if (IsCanGenerateCoinAndCrystal()) {
    for (const Bonus& bonus : {MoneyBonus(), CoinBonus(), CrystalBonus()}) bonus.Restore();
  }
  CheckAllBonuses();
}

bool YoxGame::IsCanGenerateCoinAndCrystal() const { return mode != kPaintMode && mode != kPlainMode && !isTracing; }

bool YoxGame::IsMakerOpen() const { return makerContainer && makerContainer->IsActiveSelf(); }

void YoxGame::Update() {
  if (!isStarted) return;
  UpdateTimerToReview();
  // The coin and crystal bonuses run down only while pickups can appear, so painting or tracing
  // freezes their time. The money bonus runs down in any mode.
  if (IsCanGenerateCoinAndCrystal()) UpdateSpawns();
  if (MoneyBonus().RunsOut()) OfferStarAgain(static_cast<size_t>(TypeBonusInGame::X2_Coin));
}

void YoxGame::UpdateSpawns() {
  // IsDue stands first so that its timer runs and rewinds even when soc is empty.
  if (IsDue(timer_SpawnCoin, X2_Spawn_Coin, baseTimeSpawnCoin, timeRandomCoin) && soc) soc->GenerateCoin();
  CoinBonus().RunsOut();
  if (IsDue(timer_SpawnCrystal, X2_Spawn_Crystal, baseTimeSpawnCrystal, timeRandomCrystal) && soc) {
    soc->GenerateCrystal();
  }
  if (CrystalBonus().RunsOut()) OfferStarAgain(static_cast<size_t>(TypeBonusInGame::X2_Crystal));
}

void YoxGame::LateUpdate() {
  if (!slimeObj || (!isStarted && !slimeObj->IsActiveSelf())) return;
  const bool wasTouch = std::exchange(isTouch, SMD->IsMeshTouched());
  if (isTouch && !wasTouch) {
    // From somewhere else in the loop each time, or every poke would sound the same.
    slimeSoundSource->SetPosition(Repeat(Time::Unscaled(), kShortestSquish));
    // Play and then Pause leaves the clip started but silent, ready for UnPause in UpdateSquish.
    // The zeroed check timer lets that happen in this same frame.
    slimeSoundSource->Play();
    slimeSoundSource->Pause();
    timeCheckSlimeSound = 0;
  } else if (!isTouch && wasTouch) {
    // The pay rate starts afresh with the next touch, but timeLeftToNextReward keeps its
    // remainder.
    timer_Touch = 0;
    slimeSoundSource->Stop();
    isTouchAndMove = false;
  }
  if (!isTouch) return;
  timer_Touch += Time::Delta();
  UpdateReward();
  UpdateSquish();
}

// Three payments a second at first, and six once the touch has lasted six seconds.
void YoxGame::UpdateReward() {
  if (isTracing) return;
  if (timeLeftToNextReward <= 0) {
    timeLeftToNextReward = 1;
    economy::PayCoins(2 * moneyRewardValue, false);
    return;
  }
  // After 4 seconds of touch this is 5 payments a second, or 10 with a bonusMultiplierMoney of 2.
  // The frame that pays counts nothing down, so two payments cannot fall in neighbouring frames.
  const float rewardMultiplier = 3 + 0.5f * Clamp(timer_Touch, 0, 6);
  timeLeftToNextReward -= Time::Delta() * rewardMultiplier * (isBonusActivate ? bonusMultiplierMoney : 1);
}

void YoxGame::UpdateSquish() {
  const Vec2 mousePos = Input::PointerPosition();
  // The old position is renewed before the early return, so the move spans one frame and not the
  // whole interval between checks. In the first frame of a touch it spans the jump from where the
  // last touch ended.
  const Vec2 moved = mousePos - std::exchange(oldMousePos, mousePos);
  timeCheckSlimeSound -= Time::Delta();
  if (timeCheckSlimeSound > 0) return;

  bool isSquishing = SqrLength(moved) >= 1e-10f;
  if (IsMakerOpen()) {
    isSquishing = SqrLength(mousePos - kBowlCentre) <= kBowlRadius * kBowlRadius;
  } else {
    // Away from the maker, movement is sampled at intervals of timerCheckSlimeSound, and still
    // frames in between do not cut the sound. With the maker open the timer stays spent, so the
    // bowl is tested in each frame.
    timeCheckSlimeSound = timerCheckSlimeSound;
  }
  if (!isSquishing) {
    slimeSoundSource->Pause();
    isTouchAndMove = false;
  } else if (!slimeSoundSource->IsPlaying()) {
    slimeSoundSource->UnPause();
    isTouchAndMove = true;
  }
}

void YoxGame::ChangeSlimeSound(int num) {
  if (num < 0 || num >= std::ssize(slimeSounds)) num = 0;
  // The list needs at least one clip, since at(0) throws on an empty one.
  slimeSoundSource->clip = currentSlimeSound = slimeSounds.at(num);
  for (int i = 0; i < std::ssize(btnsSlimeSound); ++i) btnsSlimeSound[i]->SetActiveSoundIcon(i == num);
  Store::SetInt(kSoundKey, num);
}

void YoxGame::ChangeColorLizun(Color _color) {
  slimeRenderer->OwnMaterial()->SetColor(_color.WithAlpha(kPickedColorAlpha));
}

void YoxGame::UpdateSettings() {
  SlimeSetting& settings = SlimeSettings::Instance()->currentSettings;
  // A slider at 0.5 gives 0.055 here and 0.065 below. The settings are held by reference, so the
  // shared ones change even before Start has found SMD.
  settings.stretchFactor = Lerp(0.01f, 0.1f, slider_1->Value());
  settings.relativeMovementConstraint = Lerp(0.03f, 0.1f, slider_3->Value());
  if (!SMD) return;
  SMD->stretchFactor = settings.stretchFactor;
  SMD->relativeMovementConstraint = settings.relativeMovementConstraint;
}

void YoxGame::SettingsWasChanged() {
  if (slider_1) slider_1->SetValue(SlimeSettings::Instance()->currentSettings.stretchFactor * 10);
}

void YoxGame::OpenWindow(Handle<Node> window) {
  for (const Handle<Node>& each : {colorPanel, windowSettings, windowSounds}) each->SetActive(each == window);
  SMD->canDeform = false;
}

void YoxGame::CloseWindow(Handle<Node> window) {
  window->SetActive(false);
  SMD->canDeform = true;
}

void YoxGame::ShowIntBanner() {
  const auto rateDialog = shell::RateDialog::Instance;
  if (!rateDialog || !rateDialog->IsNeedShowRateDialog_InGame()) shell::AdsManager::ShowInterstitial(false);
}

void YoxGame::DeleteObjectsInMiniGames() {
  // The list is emptied before the first object goes, and these objects go at once whatever the
  // two flags say.
  for (const Handle<Node>& object : std::exchange(dynamicObjectsDeleteInMiniGames, {})) {
    if (object) object->DestroyImmediate();
  }
  if (!isDeleteObjectsInMiniGames) return;
  for (int i = 0; i < std::ssize(objectsDeleteInMiniGames); ++i) {
    const Handle<Node> object = objectsDeleteInMiniGames[i];
    if (!object) continue;
    if (deleteImmidiate) {
      object->DestroyImmediate();
    } else {
      object->Destroy(1 + 0.05f * i);  // one by one, so that the game's first frames stay smooth
    }
  }
}

}  // namespace hub
