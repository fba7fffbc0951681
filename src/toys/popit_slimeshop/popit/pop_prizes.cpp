/*
 * Runs the game's rewards: a bar that fills with progress, a window of gift boxes, a timed toy
 * offer and a timed x4 boost. A full bar lets TryOpen show the window; a clicked box calls
 * OpenPrize, which asks RewardOf what to pay and starts a flight animation, with `isBusy` holding
 * off clicks and closing until it ends. After three boxes the rest cost a video, and TryClose ends
 * in ResetPrizes, which readies the next round. The window and the offer share `currentToy`, and
 * the bar and window counts are kept in Store.
 */
#include "toys/popit_slimeshop/popit/pop_prizes.hpp"

#include "economy/wallet/custom_currency_controller.hpp"
#include "economy/wallet/rewarded_video_controller.hpp"
#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/store/store.hpp"
#include "engine/tween/sequence.hpp"
#include "engine/tween/tint.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/ui_sprite.hpp"
#include "shell/ads/ads_manager.hpp"
#include "shell/analytics/analytics_eventer.hpp"
#include "shell/bases/list_extensions.hpp"
#include "toys/popit_slimeshop/popit/pop_engine.hpp"
#include "toys/popit_slimeshop/popit/pop_kit.hpp"
#include "toys/popit_slimeshop/popit/pop_shop.hpp"

namespace PopIt {
namespace {

using shell::AnalyticsEventer;

// Takes a pointer to the member, not the sound itself, so the field is read only once the sound
// manager is known to exist.
void PlayKitSound(Handle<AudioSource> HeroSoundManager::*source) {
  if (const auto sounds = HeroSoundManager::Instance) HeroSoundManager::PlaySound((*sounds).*source);
}

void Show(const Handle<Node>& node, bool isShown) {
  if (node) node->SetActive(isShown);
}

}  // namespace

// The bar gets longer with each of the first windows: 100, then 200, then 500, and 2000 from the
// fourth on.
int BarMaximum(int openedReal) {
  if (openedReal <= 0) return 100;
  if (openedReal == 1) return 200;
  if (openedReal == 2) return 500;
  return 2000;
}

// `k` is the order of opening, not the box's place, so the player's choice of box does not change
// the reward. The toy comes third in the first window and fourth in the second. Later, a fair
// window turns an amount of 100 into the toy: with prizes 50, 100, 5 the second box opened holds
// it. An unfair window keeps the toy for the sixth box and pays 100 as coins.
BoxReward RewardOf(int opened, int k, bool isFair, const std::vector<int>& prizes) {
  const auto amount = [&](int i) {
    return BoxReward{.isToy = false, .amount = i < static_cast<int>(prizes.size()) ? prizes[i] : 100};
  };
  const BoxReward toy{.isToy = true, .amount = 0};
  if (opened <= 1) {
    if (k == 0) return {.isToy = false, .amount = 323};
    if (k == 1) return {.isToy = false, .amount = 500};
    return k == 2 ? toy : amount(k);
  }
  if (opened == 2) return k == 3 ? toy : amount(k);
  if (isFair) return amount(k).amount == 100 ? toy : amount(k);
  return k == 5 ? toy : amount(k);
}

std::string CountdownText(float seconds) {
  // Fractions are cut off and negatives count as zero, so 299.9 reads "4:59" and -0.2 reads
  // "0:00".
  const int whole = static_cast<int>(std::max(seconds, 0.0f));
  return fmt::format("{}:{:02}", whole / 60, whole % 60);
}

// ---- PopPrize

void PopPrize::OnClick() {
  if (isOpened || !manager || manager->isBusy) return;
  if (isAds) {
    OpenAds();
  } else {
    OpenFree();
  }
}

void PopPrize::OpenFree() {
  // Must be set before OpenPrize: the third box makes the manager call SetAds on all boxes, and
  // SetAds leaves alone only those already open.
  isOpened = true;
  Show(closedFree, false);
  Show(opened, true);
  manager->OpenPrize(this);
  Show(particle, true);
  AnalyticsEventer::AddLog("Free_Gift_PopIt");
}

void PopPrize::OpenAds() {
  // With free ads the reward follows at once, without a video.
  if (const auto locker = AdsLocker::Instance; locker && locker->isFreeAds) {
    AnalyticsEventer::AddLog("Free Ads!");
    return AfterAds();
  }
  if (const auto utilities = HeroUtilities::Instance; utilities && utilities->SoundAds()) {
    PayAfterVideo(this, &PopPrize::AfterAds);
  }
}

void PopPrize::AfterAds() {
  // Stops listening before anything else, so that a video shown later for another purpose does not
  // reach this box.
  shell::AdsManager::OnRewardedVideoShown.Remove(this, &PopPrize::AfterAds);
  // A box pays once, whatever video comes in late.
  if (isOpened || !manager || !manager->myPopup || !manager->myPopup->IsActiveSelf()) return;
  isOpened = true;
  Show(closedAds, false);
  Show(opened, true);
  manager->OpenPrize(this);
  Show(particle, true);
}

void PopPrize::SetAds() {
  if (isOpened) return;
  isAds = true;
  Show(closedAds, true);
  Show(closedFree, false);
}

// Also gives the box its manager, without which OnClick ignores it. Dropping the listener keeps a
// video from the last round from opening a box in this one.
void PopPrize::ResetMe(Handle<PopPrizeManager> obj) {
  shell::AdsManager::OnRewardedVideoShown.Remove(this, &PopPrize::AfterAds);
  manager = obj;
  isOpened = isAds = false;
  Show(closedFree, true);
  Show(closedAds, false);
  Show(opened, false);
  Show(particle, false);
}

// ---- PopPrizeManager

void PopPrizeManager::Start() {
  opened = Store::GetInt("PrizeOpened", 0);
  openedReal = Store::GetInt("PrizeOpenedReal", 0);
  // Needs `openedReal` loaded, since it sets the bar's length from it. It also hides the ready
  // sign, so ActivateReadyFill has to come later to show it again for a bar that was saved full.
  ResetPrizes();
  prizeProgress = std::max(0, Store::GetInt("PrizeProgress", 0));
  AddProgress(0);
  ActivateReadyFill();
}

void PopPrizeManager::ShowFill() {
  if (prizeFill) prizeFill->fillAmount = Clamp01(static_cast<float>(prizeProgress) / prizeProgressMax);
}

// Progress may pass the maximum but then stops: 95 + 10 gives 105 of 100, and further calls are
// ignored until TryOpen sets it to zero.
void PopPrizeManager::AddProgress(int val) {
  if (prizeProgress >= prizeProgressMax) return;
  prizeProgress += val;
  ShowFill();
  // Comes after ShowFill because a full bar is drawn empty under the ready sign; the other way
  // round ShowFill would fill it again.
  ActivateReadyFill();
  Store::SetInt("PrizeProgress", prizeProgress);
}

void PopPrizeManager::ActivateReadyFill() {
  if (prizeProgress < prizeProgressMax) return;
  if (const auto engine = PopEngine::Instance; engine && engine->isActive)
    PlayKitSound(&HeroSoundManager::soundNewGift);
  Show(readyFill, true);
  if (prizeFill) prizeFill->fillAmount = 0;
}

void PopPrizeManager::TryOpen() {
  if (prizeProgress < prizeProgressMax || (myPopup && myPopup->IsActiveSelf())) {
    if (const auto utilities = HeroUtilities::Instance) utilities->SoundError();
    return;
  }
  // Zeroed first, as AddProgress returns early on a full bar and would neither redraw nor store
  // it. The longer bar for the next round is set when the window closes.
  prizeProgress = 0;
  AddProgress(0);
  Show(myPopup, true);
  Store::SetInt("PrizeOpened", ++opened);
  Store::SetInt("PrizeOpenedReal", ++openedReal);
  // The fourth window in a row turns unfair: `streak` goes 1, 2, 3, 4. It stays so until OpenPrize
  // sees all six boxes opened in an unfair window.
  if (++streak > 3 && isFair) isFair = false;
  if (Store::GetInt("WasRated", 0) == 0 && openedReal == 4) AnalyticsEventer::AddLog("Rate Us");
  currentToy = {};
  // Picked before any box is opened, so the portraits can show the toy that may be won.
  FindToy();
  const bool hasToy = static_cast<bool>(currentToy);
  Show(portrait ? portrait->node : Handle<Node>{}, hasToy);
  Show(portrait2 ? portrait2->node : Handle<Node>{}, hasToy);
  Show(bgPrize, hasToy);
  Show(titleCoins, !hasToy);
  if (hasToy) {
    const SpritePtr icon = currentToy->Icon();
    if (portrait) portrait->sprite = icon;
    if (portrait2) portrait2->sprite = icon;
  }
  PlayKitSound(&HeroSoundManager::soundOpenGifts);
}

void PopPrizeManager::TryClose() {
  if (isBusy) return;
  // A second window closed without its toy is counted back to 1, so the next one follows the
  // second window's rules again. `openedReal` is not turned back, so the bar still gets longer.
  if (opened == 2 && !wasToy) {
    opened = 1;
    Store::SetInt("PrizeOpened", opened);
    streak = 0;
  }
  Show(myPopup, false);
  if (prizesCollected == 3) AnalyticsEventer::AddLog("Close_Gift_3_PopIt");
  if (prizesCollected == 4) AnalyticsEventer::AddLog("Close_Gift_2_PopIt");
  if (prizesCollected == 5) AnalyticsEventer::AddLog("Close_Gift_1_PopIt");
  if (prizesCollected == 3) {
    if (const auto currency = CurrencyManager::Instance) currency->ShowIntBanner();
  }
  // Comes last because it clears `prizesCollected` and `wasToy`, which the steps above read.
  ResetPrizes();
}

void PopPrizeManager::OpenPrize(Handle<PopPrize> prize) {
  PlayKitSound(&HeroSoundManager::soundSelectGift);
  // The count is still the number of boxes opened before this one, 0 for the first; it goes up
  // below, after the checks that need it as an index.
  const BoxReward reward = RewardOf(opened, prizesCollected, isFair, prizes);
  if (reward.isToy) {
    TryGiveToy(prize);
  } else {
    GiveGold(prize, reward.amount);
  }
  if (opened >= 3 && !isFair && prizesCollected == 5) {
    isFair = true;
    streak = 0;
  }
  ++prizesCollected;
  if (prizesCollected == 3) {
    Show(btnClose, true);
    if (btnClose) Sequence(btnClose).Then(FadeTo(btnClose, 0, 0.01f)).Then(FadeTo(btnClose, 1, 0.4f));
    for (const auto& box : prizesItems) box->SetAds();
  }
  if (prizesCollected == 6) {
    Show(labelGift, false);
    // Started after the reward, because the flight begins with StopAllRoutines and would end this
    // routine too.
    StartRoutine(Close_Cor(), "close");
  }
  if (prizesCollected == 4) AnalyticsEventer::AddLog("AD_Gift_1_PopIt");
  if (prizesCollected == 5) AnalyticsEventer::AddLog("AD_Gift_2_PopIt");
  if (prizesCollected == 6) AnalyticsEventer::AddLog("AD_Gift_3_PopIt");
}

Routine PopPrizeManager::Close_Cor() {
  co_await Seconds(closeTimer);
  while (isBusy) co_await NextFrame();
  TryClose();
}

void PopPrizeManager::ResetPrizes() {
  Show(labelGift, true);
  SetMax();
  Show(readyFill, false);
  prizesCollected = 0;
  wasToy = false;
  Show(btnClose, false);
  for (const auto& box : prizesItems) box->ResetMe(this);
  shell::ListExtensions::Shuffle(prizes);
  if (coinsLabel) coinsLabel->SetText("");
  Show(flyObjectUI, false);
  Show(wonToy, false);
  for (const Handle<Node>& faded : {taBgPrize, taPortrait, taTitle}) {
    if (!faded) continue;
    // A fade still running would overwrite the alpha set next.
    Sequence::KillAll(faded);
    SetAlpha(faded, 1);
  }
  StopAllRoutines();
  // A flight stopped by the line above can no longer clear the flag itself, and boxes would stay
  // locked.
  isBusy = false;
}

void PopPrizeManager::FindToy() {
  const auto shop = PopShop::Instance;
  currentToy = shop ? shop->GetToyPrize() : Handle<PopToyItem>{};
  if (currentToy && prizePortrait) prizePortrait->sprite = currentToy->Icon();
}

void PopPrizeManager::UnlockCurrentToy() {
  if (!currentToy) return;
  currentToy->Unlock();
  if (const auto shop = PopShop::Instance) shop->SetCubeMeshAndMaterial(currentToy, PopShop::kPrizeLook);
  HideMe();
  // Cleared after its last use. If another box in the same window also comes up as a toy,
  // TryGiveToy finds none and pays 100 coins.
  currentToy = {};
}

void PopPrizeManager::GiveGold(Handle<PopPrize> prize, int amount) {
  if (coinsLabel) coinsLabel->SetText(fmt::format("+{}", amount));
  // Exactly 5 means crystals, whatever the box, so this value cannot be used for a coin prize.
  if (amount == 5) {
    if (const auto crystals = economy::CustomCurrencyController::Instance) crystals->AddCustomCurrency(5);
    FlyCoin(prize, true);
  } else {
    if (const auto wallet = economy::RewardedVideoController::Instance) wallet->AddCurrency(amount, true, true);
    FlyCoin(prize, false);
  }
}

void PopPrizeManager::TryGiveToy(Handle<PopPrize> prize) {
  if (currentToy) return GiveToy(prize);
  GiveGold(prize, 100);
}

void PopPrizeManager::GiveToy(Handle<PopPrize> prize) {
  if (coinsLabel) coinsLabel->SetText("");
  UnlockCurrentToy();
  wasToy = true;
  FlyToy(prize);
}

void PopPrizeManager::FlyCoin(Handle<PopPrize> prize, bool isCrystals) {
  // An older flight would clear `isBusy` at its own end, in the middle of this one.
  StopAllRoutines();
  isBusy = true;
  StartRoutine(FlyCoin_Cor(prize, isCrystals), "fly");
}

Routine PopPrizeManager::FlyCoin_Cor(Handle<PopPrize> prize, bool isCrystals) {
  co_await NextFrame();
  if (flyIcon) flyIcon->sprite = isCrystals ? crystalsSprite : coinSprite;
  if (flyObjectUI && prize) {
    Sequence::KillAll(flyObjectUI);
    flyObjectUI->SetActive(true);
    flyObjectUI->SetPosition(prize->node->Position());
    const Vec3 up = prize->node->LocalPosition() + Vec3(0, 150, 0);
    Sequence(flyObjectUI)
        .Then(FadeTo(flyObjectUI, 1, 0.02f))
        .With(MoveTo(flyObjectUI, up, 0.2f, Ease::OutBack))
        .Wait(0.5f)
        .Then(FadeTo(flyObjectUI, 0, 0.4f));
  }
  // Outside the check above, so the window is freed after a second even if there is nothing to
  // fly.
  co_await Seconds(1);
  Show(flyObjectUI, false);
  isBusy = false;
}

void PopPrizeManager::FlyToy(Handle<PopPrize> prize) {
  StopAllRoutines();
  isBusy = true;
  StartRoutine(FlyToy_Cor(prize), "fly");
}

Routine PopPrizeManager::FlyToy_Cor(Handle<PopPrize> prize) {
  co_await NextFrame();
  if (wonToy && prize) {
    Sequence::KillAll(wonToy);
    wonToy->SetActive(true);
    wonToy->SetLocalPosition(prize->node->LocalPosition() - Vec3(0, 50, 0));
    wonToy->SetLocalScale(0.01f);
    // It grows for half a second and shrinks back in the next; the window is free again after that.
    Sequence(wonToy).Then(ScaleTo(wonToy, 1, 0.5f, Ease::OutBack)).Then(ScaleTo(wonToy, 0.01f, 0.5f, Ease::InBack));
  }
  // Waits out the growth, so that the fades below run alongside the half second of shrinking.
  co_await Seconds(0.5f);
  for (const Handle<Node>& fading : {taBgPrize, taPortrait, taTitle}) {
    if (!fading) continue;
    Sequence::KillAll(fading);
    Sequence(fading).Then(FadeTo(fading, 0, 0.5f));
  }
  co_await Seconds(0.5f);
  Show(wonToy, false);
  isBusy = false;
}

// Offers a toy for `maxTimer` seconds, counted down in Update; with no toy to give, the button
// stays hidden.
void PopPrizeManager::ActivateMe() {
  FindToy();
  if (!currentToy) return;
  Show(btn, true);
  isActive = true;
  timer = maxTimer;
  if (btn) {
    btn->SetLocalScale(0.01f);
    Animate(ScaleTo(btn, 1, 0.35f, Ease::OutBack));
  }
}

void PopPrizeManager::HideMe() {
  Show(btn, false);
  isActive = false;
}

void PopPrizeManager::Update() {
  if (!isActive) return;
  timer -= Time::Delta();
  if (timer <= 0) HideMe();
}

void PopPrizeManager::PublicOnClick() {
  if (const auto currency = CurrencyManager::Instance) currency->AdsPrize();
}

void PopPrizeManager::CloseRate() { AnalyticsEventer::AddLog("Rate_Close"); }

// ---- PopX4

void PopX4::SetActive(bool f) {
  if (!f || isActive || !button) return;
  button->SetActive(true);
  button->SetLocalScale(0.01f);
  Animate(ScaleTo(button, 1, 0.35f, Ease::OutBack));
}

void PopX4::PublicOnClick() {
  if (isActive) return;
  if (const auto currency = CurrencyManager::Instance) currency->AdsX4Time();
}

void PopX4::ActivateMe() {
  isActive = true;
  timer = maxTimer;
  Show(dark, true);
  Show(ads, false);
}

void PopX4::Update() {
  if (!isActive) return;
  timer -= Time::Delta();
  // Written before the check for the end, so the label finishes on "0:00".
  if (labelTimer) labelTimer->SetText(CountdownText(timer));
  if (timer > 0) return;
  isActive = false;
  Show(dark, false);
  Show(ads, true);
}

}  // namespace PopIt
