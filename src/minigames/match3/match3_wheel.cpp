// The prize wheel: a spin costs one of the player's spins, the prize is drawn and paid before the wheel turns, and
// the wheel stops on it. Spins come once a day at 08:00 by the network's clock, and after a video every four hours.
#include <cmath>

#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/render/sprite.hpp"
#include "engine/tween/motion.hpp"
#include "engine/tween/sequence.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/ui_sprite.hpp"
#include "look/look.hpp"
#include "minigames/match3/item_mask.hpp"
#include "minigames/match3/match3_game.hpp"
#include "minigames/match3/network_clock.hpp"
#include "shell/ads/ads_manager.hpp"
#include "shell/analytics/analytics_eventer.hpp"
#include "shell/sound/sound_player.hpp"

namespace match3 {
namespace {

constexpr float kTopSpeed = 500;  // degrees a second
constexpr float kFullSpeedSeconds = 2;

using enum ItemID;
using Type = SpinReward::Type;
// A row's place is also its segment on the wheel: the drawn index goes to StopAngle and
// wheelSegments as well, so moving a row moves its prize. The number before the icon is the
// weight; the weights add up to 83, so the five surprises, with weight 1, come about once in 83
// spins.
const SpinReward kRewards[kWheelItems] = {
    {glove, Type::Regular, 1, 10, "match3/boosters/glove"},
    {extramoves, Type::Regular, 1, 10, "match3/boosters/extramoves"},
    {firework, Type::Regular, 1, 8, "match3/boosters/firework"},
    {surprise, Type::Regular, 2, 8, "match3/boosters/surprise"},
    {tornado, Type::Regular, 1, 10, "match3/boosters/tornado"},
    {glove, Type::Rare, 3, 4, "match3/boosters/glove"},
    {extramoves, Type::Regular, 2, 8, "match3/boosters/extramoves"},
    {spin, Type::Rare, 1, 5, "match3/boosters/spin"},
    {firework, Type::Rare, 3, 3, "match3/boosters/firework"},
    {tornado, Type::Regular, 2, 8, "match3/boosters/tornado"},
    {surprise, Type::Unique, 5, 1, "match3/boosters/surprise"},
    {glove, Type::Regular, 2, 8, "match3/boosters/glove"},
};

float MoveTowards(float from, float to, float step) {
  return std::abs(to - from) <= step ? to : from + (to > from ? step : -step);
}

}  // namespace

std::span<const SpinReward> Match3Game::WheelRewards() { return kRewards; }

void Match3Game::OpenWheel() {
  if (!wheelWindow) return;
  ShowWindow(wheelWindow);
  wheelAngle_ = Random::Range(0.f, 360.f);
  if (wheelDisc) wheelDisc->SetLocalEulerAngles({0, 0, wheelAngle_});
  if (wheelPrize) wheelPrize->SetActive(false);
  timersAccess_.Break();
  RefreshCounters();
}

// Closing in mid-turn loses only the show, since Spin has already paid and saved the prize. The
// flag is cleared here because StepWheel does nothing while the window is inactive and would not
// reach the stop that clears it.
void Match3Game::CloseWheel() {
  HideWindow(wheelWindow);
  spinnig = false;
  wheelPhase_ = WheelPhase::Idle;
}

void Match3Game::Spin() {
  // Presses during a turn are ignored, so one turn takes one spin and prize_ stays the prize the
  // wheel is heading for.
  if (spinnig) return;
  spinnig = true;
  // The designers' rule of the wheel: it turns while the player holds a spin.
  static const Comparer kHoldsASpin{
      .comparionOperator = Comparer::ComparisonOperator::EqualGreater,
      .valueA = {.source = Comparer::ComparisonSource::Item, .compareItemID = ItemID::spin},
      .valueB = {.source = Comparer::ComparisonSource::Number, .value = 1}};
  const bool pressed = kHoldsASpin.GetResult();
  shell::AnalyticsEventer::AddLog("Spin Wheel Pressed", {{"Success", pressed ? "True" : "False"}});
  shell::PlaySound(pressed ? "ButtonSuccess" : "ButtonFailed");
  if (!pressed) {
    if (notEnoughSpins) {
      // Starts from the normal size in case an earlier pulse was still running when the button was
      // pressed again.
      notEnoughSpins->SetLocalScale(1);
      Sequence(notEnoughSpins)
          .RealTime()
          .Then(ScaleTo(notEnoughSpins, 1.25f, 0.12f))
          .Then(ScaleTo(notEnoughSpins, 1, 0.2f, Ease::OutBack));
    }
    // No turn follows, so the flag must be released here or later presses would be ignored until
    // the window is closed.
    spinnig = false;
    return;
  }
  // The cost is taken before the prize is added, and the count is read afresh for each. With 3
  // spins held and a spin drawn, the count goes to 2 and back to 3.
  user.SetCount(ItemID::spin, Count(ItemID::spin) - 1);
  // The prize is drawn and paid now, before the wheel turns.
  prize_ = DrawReward(kRewards, Random::Range(0.f, TotalWeight(kRewards))).value_or(0);
  const SpinReward& reward = kRewards[prize_];
  user.SetCount(reward.item, Count(reward.item) + reward.count);
  // One save after both changes keeps the spent spin and its prize together in the record.
  SaveUser();
  RefreshCounters();
  if (wheelPrize) wheelPrize->SetActive(false);
  wheelPhase_ = WheelPhase::SpinUp;
  wheelSpeed_ = 0;
  lastTick_ = -1;
}

bool Match3Game::IsRewardedSpinAvailable() const {
  // An empty rewardedSpinTime means no rest is running. The network time must be known because the
  // end of the rest is reckoned from it.
  return NetworkClock::IsKnown() && !user.rewardedSpinTime && shell::AdsManager::IsRewardedAvailable();
}

void Match3Game::RewardedSpin() {
  if (!IsRewardedSpinAvailable()) return;
  shell::AnalyticsEventer::AddLog("Rewarded Ads Spin");
  // Removing first keeps a single subscription even if an earlier request never reported its
  // video; two would pay two spins for one video.
  shell::AdsManager::OnRewardedVideoShown.Remove(this, &Match3Game::OnRewardedSpin);
  shell::AdsManager::OnRewardedVideoShown.Add(this, &Match3Game::OnRewardedSpin);
  shell::AdsManager::ShowRewarded();
}

void Match3Game::OnRewardedSpin() {
  // The event is shared by the rewarded videos, so the handler leaves at once and a later video
  // shown for something else does not pay a spin.
  shell::AdsManager::OnRewardedVideoShown.Remove(this, &Match3Game::OnRewardedSpin);
  if (!NetworkClock::now) return;
  user.SetCount(ItemID::spin, Count(ItemID::spin) + 1);
  user.rewardedSpinTime = *NetworkClock::now + kRewardedSpinRest;
  SaveUser();
  RefreshCounters();
}

// The two spin tasks, on the current record: the daily one starts once the time is known.
void Match3Game::StepSpinTasks() {
  const std::optional<int64_t> local = NetworkClock::NowLocal();
  if (!local) return;
  bool changed = false;
  // The exchange lets the start run once, and only after the time is known, as the return above
  // leaves the flag untouched. The |= operator does not short-circuit, so the updates below run
  // even when an earlier one reported a change.
  if (!std::exchange(dailyStarted_, true)) changed |= StartDailySpin(user, *local, NetworkClock::timeZone);
  changed |= UpdateDailySpin(user, *local, NetworkClock::timeZone, kFirstStartInventory);
  changed |= UpdateRewardedSpin(user, *NetworkClock::now);
  if (!changed) return;
  SaveUser();
  RefreshCounters();
}

// Moves the wheel through SpinUp, Full and Stop to the prize that Spin chose; nothing here draws
// or pays. The angle falls as the wheel turns.
void Match3Game::StepWheel(float dt) {
  if (!wheelWindow || !wheelWindow->IsActiveSelf()) return;
  if (timersAccess_.GetAccess()) {
    const bool isAvailable = IsRewardedSpinAvailable();
    if (rewardedSpinButton) rewardedSpinButton->SetActive(isAvailable);
    if (rewardedSpinTimer) rewardedSpinTimer->SetActive(!isAvailable);
  }
  if (wheelPhase_ == WheelPhase::Idle) return;
  const auto tick = [this] {
    const float now = Time::Unscaled();
    // One tick for about every 20 degrees: every 0.04 s at 500 degrees a second, every 0.4 s at
    // 50. The test for a positive speed comes first to avoid dividing by zero.
    if (wheelSpeed_ > 0 && now - lastTick_ > 20 / wheelSpeed_) {
      lastTick_ = now;
      shell::PlaySound("Tick");
    }
  };
  switch (wheelPhase_) {
    case WheelPhase::SpinUp:
      // Speed grows by 500 a second, so full speed is reached after about one second.
      wheelSpeed_ = MoveTowards(wheelSpeed_, kTopSpeed, kTopSpeed * dt);
      wheelAngle_ -= wheelSpeed_ * dt;
      if (wheelSpeed_ >= kTopSpeed) wheelPhase_ = WheelPhase::Full, wheelClock_ = 0;
      break;
    case WheelPhase::Full:
      wheelAngle_ -= wheelSpeed_ * dt;
      if ((wheelClock_ += dt) >= kFullSpeedSeconds) {
        wheelPhase_ = WheelPhase::Stop;
        // fmod keeps the sign, and the angle has been falling, so a turn is added before the
        // second fmod: -1130 becomes -50, then 310.
        wheelAngle_ = std::fmod(std::fmod(wheelAngle_, 360.f) + 360.f, 360.f);
        wheelTarget_ = StopAngle(prize_, Random::Range(-0.5f, 0.5f));
      }
      break;
    case WheelPhase::Stop:
      // The speed aims at the degrees left plus one, up to the top speed: with 100 left it heads
      // for 101. The extra one keeps the wheel from creeping ever slower without arriving, and the
      // limit on the change, which shrinks with the speed, makes the braking smooth.
      wheelSpeed_ = MoveTowards(wheelSpeed_, std::min(std::abs(wheelAngle_ - wheelTarget_) + 1, kTopSpeed),
                                (wheelSpeed_ + 5) * dt);
      wheelAngle_ = MoveTowards(wheelAngle_, wheelTarget_, wheelSpeed_ * dt);
      if (wheelAngle_ == wheelTarget_) {
        wheelPhase_ = WheelPhase::Idle;
        spinnig = false;
        const SpinReward& reward = kRewards[prize_];
        if (prizeLabel) {
          prizeLabel->SetText(Phrase("match3/wheel_prize", reward.count,
                                     Phrase(fmt::format("id/{}", ItemName(reward.item))).Resolve()));
        }
        if (prizeIcon) prizeIcon->sprite = LoadSprite(reward.icon);
        if (wheelPrize) {
          wheelPrize->SetActive(true);
          wheelPrize->SetLocalScale(0);
          Sequence(wheelPrize)
              .RealTime()
              .Then(ScaleTo(wheelPrize, 1, 0.4f, Ease::OutBack))
              .Wait(1.6f)
              .Then(ScaleTo(wheelPrize, 0, 0.25f, Ease::InBack))
              .Call({wheelPrize, [](Node& popup) { popup.SetActive(false); }});
        }
        // The segments are filled separately from the rewards, so the index is checked before use.
        if (prize_ < std::ssize(wheelSegments)) {
          const Handle<Node> segment = wheelSegments[prize_];
          Sequence(segment).RealTime().Then(ScaleTo(segment, 1.08f, 0.15f)).Then(ScaleTo(segment, 1, 0.3f));
        }
        shell::PlaySound("RewardedAd");
        RefreshCounters();
      }
      break;
    case WheelPhase::Idle: break;
  }
  tick();
  if (wheelDisc) wheelDisc->SetLocalEulerAngles({0, 0, wheelAngle_});
}

// Draws from its own table, costs no spin and leaves the wheel's prize_ alone. The weights add up
// to 40, so a spin, at 4, comes one time in ten.
void Match3Game::GetPigInAPokeReward() {
  static const SpinReward kHidden[] = {
      {ItemID::glove, SpinReward::Type::Regular, 2, 10, "match3/boosters/glove"},
      {ItemID::firework, SpinReward::Type::Regular, 1, 8, "match3/boosters/firework"},
      {ItemID::tornado, SpinReward::Type::Regular, 2, 8, "match3/boosters/tornado"},
      {ItemID::extramoves, SpinReward::Type::Regular, 2, 10, "match3/boosters/extramoves"},
      {ItemID::spin, SpinReward::Type::Rare, 1, 4, "match3/boosters/spin"},
  };
  const std::optional<int> drawn = DrawReward(kHidden, Random::Range(0.f, TotalWeight(kHidden)));
  // An empty draw pays nothing and opens no window, unlike Spin, which falls back to the first
  // row.
  if (!drawn) return;
  const SpinReward& reward = kHidden[*drawn];
  user.SetCount(reward.item, Count(reward.item) + reward.count);
  SaveUser();  // a prize only in memory would be lost with the app
  RefreshCounters();
  if (pigInAPokeDescription) {
    // This phrase takes the name first and the count second, the reverse of the wheel's prize
    // phrase.
    pigInAPokeDescription->SetText(
        Phrase("match3/pig_in_a_poke", Phrase(fmt::format("id/{}", ItemName(reward.item))).Resolve(), reward.count));
  }
  if (pigInAPokeIcon) pigInAPokeIcon->sprite = LoadSprite(reward.icon);
  shell::PlaySound("RewardedAd");
  ShowWindow(pigInAPokeWindow);
}

}  // namespace match3
