/*
 * Turns clicks on video offers into rewards, and keeps the shop titles, booster panel, win stars
 * and map background in step with the game. A click only calls RequestReward; the payout sits in
 * Reward, which looks up Match3Game::Instance afresh and does nothing without it. Shop titles
 * listen to the game's onBoosterBuy from OnEnable until OnDisable.
 */
#include "minigames/match3/match3_offers.hpp"

#include "economy/wallet/rewarded_video_controller.hpp"
#include "engine/core/random.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/ui_sprite.hpp"
#include "minigames/match3/match3_game.hpp"
#include "shell/ads/ads_manager.hpp"

namespace match3 {

void Match3_TBI::OnClick() {
  const auto wallet = economy::RewardedVideoController::Instance;
  if (!available || !wallet) return;
  if (!shell::AdsManager::IsRewardedAvailable()) return wallet->PlayDeny();
  RequestReward();
}

void Match3_TBI::UpdateEffect() {
  if (rewardAmountLabel) rewardAmountLabel->SetText(fmt::format("+{}", rewardAmount));
}

void Match3_TBI::Reward() {
  const auto game = Match3Game::Instance;
  if (!game) return;
  // The coin stands for the doubled win, so rewardAmount counts only for boosters.
  if (match3RewardType == ItemID::coin) {
    game->IncreaseMoney4Video();
  } else {
    game->GiveBooster(match3RewardType, rewardAmount);
  }
}

std::string Match3_TBI::EventName() const {
  return match3RewardType == ItemID::coin ? "AD_x2Win_Match3" : "AD_ShopBoost_Match3";
}

void Match3MoreMovesTBI::OnClick() {
  if (available) RequestReward();
}

void Match3MoreMovesTBI::Reward() {
  if (const auto game = Match3Game::Instance) game->MoreMoves4Video();
}

void Match3ShopGroupTitle::OnEnable() {
  if (const auto game = Match3Game::Instance) game->onBoosterBuy.Add(this, &Match3ShopGroupTitle::UpdateTitle);
  // The exchange returns the old flag while setting it, so the label and phrase are looked up on
  // the first enable only.
  if (!std::exchange(isInit, true)) {
    if (!titleLabel) titleLabel = node->Get<engine::Label>();
    const std::string key =
        localizationKey.empty() ? fmt::format("match3/id/{}", ItemName(groupType)) : localizationKey;
    localizedTitle = Phrase(key).Resolve();
  }
  // Passing its own type gets through the filter in UpdateTitle and picks up purchases made while
  // it was disabled.
  UpdateTitle(static_cast<int>(groupType));
}

void Match3ShopGroupTitle::OnDisable() {
  if (const auto game = Match3Game::Instance) game->onBoosterBuy.Remove(this, &Match3ShopGroupTitle::UpdateTitle);
}

void Match3ShopGroupTitle::UpdateTitle(int boosterID) {
  if (boosterID != static_cast<int>(groupType) || !titleLabel) return;
  const auto game = Match3Game::Instance;
  titleLabel->SetText(localizedTitle + (game ? fmt::format(" ({})", game->Count(groupType)) : ""));
}

void Match3BoosterPanel::CloseAll() {
  for (const auto& part : {openButton, closeButton, boosterPanel}) {
    if (part) part->SetActive(false);
  }
}

void Match3BoosterPanel::OpenPanel() {
  if (openButton) openButton->SetActive(false);
  if (closeButton) closeButton->SetActive(true);
  if (boosterPanel) boosterPanel->SetActive(true);
  UpdateBoostersGrid();
}

void Match3BoosterPanel::ClosePanel() {
  if (openButton) openButton->SetActive(true);
  if (closeButton) closeButton->SetActive(false);
  if (boosterPanel) boosterPanel->SetActive(false);
}

bool Match3BoosterPanel::IsOpen() const { return boosterPanel && boosterPanel->IsActiveSelf(); }

void Match3BoosterPanel::UpdateBoostersGrid() {
  // The handle is a parameter, not a capture: the coroutine keeps its parameters across the wait,
  // while the lambda and its captures would be gone. It is tested again afterwards, as the panel
  // may have been destroyed meanwhile.
  StartRoutine([](Handle<Match3BoosterPanel> self) -> engine::Routine {
    co_await engine::EndOfFrame();
    if (self && self->layOut) self->layOut();
  }(node->Get<Match3BoosterPanel>()));
}

void Match3WinStarsController::SetActiveStars(int count) {
  for (int i = 0; i < std::ssize(stars); ++i) {
    // With three stars and a count of 2, indices 0 and 1 are lit and 2 is not; zero or less lights
    // none.
    if (stars[i]) stars[i]->sprite = i < count ? activeStarSprite : inactiveStarSprite;
  }
}

void Match3MapBgChanger::OnCreate() {
  if (!sRenderer) sRenderer = node->Get<engine::UISprite>();
  // With no sprite or no pictures, shown_ stays -1.
  if (!sRenderer || bgSprites.empty()) return;
  shown_ = engine::Random::Range(0, static_cast<int>(bgSprites.size()));
  sRenderer->sprite = bgSprites[shown_];
}

}  // namespace match3
