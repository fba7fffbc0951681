/*
 * Turns a finished slime into a score, a set of stars and a reward, then sees that the reward is
 * paid. The order checker's quality is set first; GameOver reads it, opens the window and records
 * both amounts in the store as owed. BtnGetReward pays them and clears the record, while a watched
 * video doubles them first through RewardAfterAds. SettleOwedReward deals with a record that is
 * left, at the next start or on quitting. The offer class at the end sends a finished video to the
 * controller that grants its prize.
 */
#include "toys/popit_slimeshop/slime_shop/sm_game_over.hpp"

#include "economy/achievements/achieve_manager.hpp"
#include "economy/wallet/custom_currency_data.hpp"
#include "economy/wallet/pay.hpp"
#include "economy/wallet/rewarded_video_controller.hpp"
#include "engine/core/math.hpp"
#include "engine/store/store.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/ui/label.hpp"
#include "shell/ads/ads_manager.hpp"
#include "shell/analytics/analytics_eventer.hpp"
#include "toys/popit_slimeshop/slime_shop/sm_customers.hpp"
#include "toys/popit_slimeshop/slime_shop/sm_order_rules.hpp"
#include "toys/popit_slimeshop/slime_shop/sm_progression.hpp"
#include "toys/popit_slimeshop/slime_shop/sm_slime.hpp"

namespace SlimeMaker_Zr {

constexpr const char* kCrystalsKey = "CustomCurrencyValue";

// The namespace has to be spelled out: the unqualified name would find this member, which takes no
// arguments, and hide the free function.
float SM_OrderChecker::CheckStage_Painting() const {
  return SlimeMaker_Zr::CheckStage_Painting(mc->slime->currentColors, mc->orderController->currentOrder->colors);
}

float SM_OrderChecker::CheckStage_AddItems() const {
  return SlimeMaker_Zr::CheckStage_AddItems(mc->slime->currentItems, mc->orderController->currentOrder->items);
}

// The mean of the two stages: scores of 1 and 0.5 give 0.75, which lights two stars with the
// default thresholds. The result is kept for isWin and GameOver.
float SM_OrderChecker::CheckOrder() {
  orderQuality = (CheckStage_Painting() + CheckStage_AddItems()) * 0.5f;
  return orderQuality;
}

int SM_GameOver::countMadeSlimes() { return Store::GetInt(kCountKey, 0); }

bool SM_GameOver::isWin() const { return IsWin(mc->orderChecker->orderQuality, qualityToShowStars); }

void SM_GameOver::PreInit() {
  emotionWinUI->SetActive(false);
  emotionLoseUI->SetActive(false);
}

// Needs orderQuality to be set already, and raises the count of made slimes, so the level labels
// are refreshed after it.
void SM_GameOver::GameOver() {
  gameOverWindow->SetActive(true);
  x2Button->SetActive(true);
  const float quality = mc->orderChecker->orderQuality;
  int shown = 0;
  // Stops at the shorter list. A threshold is met on equality: 0.8 lights the stars at 0.5 and
  // 0.75 but not the one at 1.
  for (size_t j = 0; j < stars.size() && j < qualityToShowStars.size(); ++j) {
    const bool isShown = quality >= qualityToShowStars[j];
    stars[j]->SetActive(isShown);
    shown += isShown;
  }
  const SM_Reward reward = RewardFor(quality, crystalRewardValue);
  curReward = reward.coins;
  curCrystalsReward = reward.crystals;
  ShowReward();
  PlayTweens(gameOverTweens);
  if (particleWinProtoform) {
    const Handle<Node> particles = Instantiate(particleWinProtoform, particleWinParent);
    particles->SetLocalPosition({});
    particles->SetLocalRotation(Quat(1, 0, 0, 0));
    particles->SetLocalScale(1);
    // Over the dim and under the card, as every result window's confetti: it never hides the rewards.
    particles->SetSiblingIndex(1);
  }
  if (const auto first = mc->customersController->firtsCustomer()) {
    first->PlayAnimation_Take();
    // The node changes parent before Move, which converts its target to the local space of the
    // parent it finds. Keeping the world pose lets the flight begin where the slime stands.
    const Handle<Node> held = mc->slime->mover->node;
    held->SetParent(first->getOrderPoint, Node::Keep::WorldPose);
    mc->slime->node->SetLocalPosition({});
    mc->slime->lookUp = true;
    // It flies into the paw, shrinking to the customer's size.
    mc->slime->mover->Move(first->getOrderPoint->Position(), 0.8f, 0.3f);
    if (const auto shrink = held->Get<TweenScale>()) {
      shrink->from = held->LocalScale();
      shrink->Restart();
      shrink->PlayForward();
    }
  }
  const int made = SaturatingAdd(countMadeSlimes(), 1);
  Store::SetInt(kCountKey, made);
  // Counted now, so owed now: leaving with the window open still pays it.
  Store::SetInt(kOwedCoinsKey, curReward);
  Store::SetInt(kOwedCrystalsKey, curCrystalsReward);
  if (const std::string_view event = WinEventFor(made); !event.empty())
    shell::AnalyticsEventer::AddLog(std::string(event));
  if (shown == 3) economy::AddProgress(economy::TypeAchive::SlimeShop3Stars, 1);
}

void SM_GameOver::ShowReward() {
  rewardLabel->SetText(fmt::format("+{}", curReward));
  rewardCrystalsLabel->SetText(fmt::format("+{}", curCrystalsReward));
}

// Null entries are skipped; the rest are rewound first, so the animation replays from its start at
// the next order too.
void SM_GameOver::PlayTweens(const std::vector<Handle<Tween>>& tweens) {
  for (const auto& tween : tweens) {
    if (!tween) continue;
    tween->ResetToBeginning();
    tween->Restart();
    tween->PlayForward();
  }
}

void SM_GameOver::ShowEmotionUI(bool win) {
  emotionWinUI->SetActive(win);
  emotionLoseUI->SetActive(!win);
  PlayTweens(win ? emotionTweens_Win : emotionTweens_Lose);
  SoundsController_Zr::SoundsController::Play(win ? mc->soundsController->gameover_win
                                                  : mc->soundsController->gameover_lose);
}

void SM_GameOver::BtnGetReward() {
  // Paid before it stops being owed, so a stop in between cannot lose it.
  mc->AddMoney(curReward);
  economy::PayCrystals(curCrystalsReward);
  Store::Delete(kOwedCoinsKey);
  Store::Delete(kOwedCrystalsKey);
  gameOverWindow->SetActive(false);
  mc->SetState(SM_MainController_State::CheckUnlock);
}

// Rewrites the owed record as well as the window, so that leaving settles the doubled amounts: 10
// coins and 3 crystals become 20 and 6. Hiding the button keeps this to once per window.
void SM_GameOver::RewardAfterAds() {
  curReward *= 2;
  curCrystalsReward *= 2;
  Store::SetInt(kOwedCoinsKey, curReward);
  Store::SetInt(kOwedCrystalsKey, curCrystalsReward);
  x2Button->SetActive(false);
  ShowReward();
}

// Static, and it does not touch the main controller object, since Init runs it before the shop is
// set up. Clearing both keys at the end makes a second call read zeros, so nothing is paid twice.
void SM_GameOver::SettleOwedReward() {
  const auto [coins, crystals] =
      OwedToPay({Store::GetInt(kOwedCoinsKey, 0), Store::GetInt(kOwedCrystalsKey, 0)}, kOrderCrystals);
  // Without the hub's wallets (a developer scene) the store holds the balances.
  if (coins > 0) {
    if (economy::RewardedVideoController::Instance) {
      economy::PayCoins(coins, false);
    } else {
      Store::SetInt(SM_MainController::kMoneyKey, Store::GetInt(SM_MainController::kMoneyKey) + coins);
    }
  }
  if (crystals > 0) {
    if (economy::CustomCurrencyData::Instance) {
      economy::PayCrystals(crystals);
    } else {
      Store::SetInt(kCrystalsKey, Store::GetInt(kCrystalsKey) + crystals);
    }
  }
  Store::Delete(kOwedCoinsKey);
  Store::Delete(kOwedCrystalsKey);
}

// ---- Offers

void SM_TBI::OnClick() {
  const auto wallet = economy::RewardedVideoController::Instance;
  if (!wallet) return;
  if (!shell::AdsManager::IsRewardedAvailable()) {
    wallet->PlayDeny();
    return;
  }
  RequestReward();
}

// The prizes belong to other controllers, reached through the singleton; if there is none, nothing
// is granted. GetMoney has no prize here.
void SM_TBI::Reward() {
  const auto mc = SM_MainController::Instance;
  if (!mc) return;
  switch (type) {
    case SM_TBI_Type::UnlockItem: mc->lockController->UnlockAfterAds(); break;
    case SM_TBI_Type::X2Money: mc->gameOver->RewardAfterAds(); break;
    case SM_TBI_Type::UpgradeRoom: mc->roomUpgrader->UpgradeAfterAds(); break;
    case SM_TBI_Type::GetMoney: break;
  }
}

std::string SM_TBI::EventName() const {
  switch (type) {
    case SM_TBI_Type::UnlockItem: return "AD_NewItems_SlimeShop";
    case SM_TBI_Type::X2Money: return "AD_x2Coins_SlimeShop";
    default: return {};
  }
}

}  // namespace SlimeMaker_Zr
