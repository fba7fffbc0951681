/*
 * Draws one day in its cell. InitItem sets the value, the icon, the day label and the two
 * backgrounds, and an enabled cell also listens for a change of language, which rewrites the day
 * label alone.
 */
#include "economy/daily/daily_reward_item_mono.hpp"

#include "economy/optional_parts.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/ui_sprite.hpp"
#include "shell/localization/language_changer_glim.hpp"

namespace Zib {

void DailyRewardItemMono::InitItem(int day, const DailyRewardItem& rewardItem) {
  rewardValueLabel->node->SetActive(rewardItem.rewardValue != "-1");
  rewardValueLabel->SetText((rewardItem.rewardType == DailyRewardType::VipPoint ? "+" : "") + rewardItem.rewardValue);
  const std::vector<SpritePtr>& icons = rewardItem.rewardIcon;
  // Icon 0 is for the active day and icon 1 for any other. When the list is too short or the entry
  // is null, the cell keeps the sprite it has.
  const size_t icon = rewardItem.rewardActive ? 0 : 1;
  if (icon < icons.size() && icons[icon]) rewardIcon->sprite = icons[icon];
  // UpdateLabel reads dayIndex, so it must be set first.
  dayIndex = day;
  UpdateLabel();
  ClaimItem(rewardItem.rewardClaimed);
  ActiveItem(rewardItem.rewardActive);
}

void DailyRewardItemMono::UpdateLabel() {
  const std::string word = economy::Localized(Phrase("select/bonuses/day"), "Day").Resolve();
  economy::Write(dayLabel, fmt::format("{} {}", word, dayIndex));
}

void DailyRewardItemMono::ClaimItem(bool value) { economy::Show(claimedBg, value); }

void DailyRewardItemMono::ActiveItem(bool value) { economy::Show(activeBg, value); }

void DailyRewardItemMono::OnEnable() {
  LanguageChangerGlim::OnLanguageChange.Add(this, &DailyRewardItemMono::UpdateLabel);
}

void DailyRewardItemMono::OnDisable() { LanguageChangerGlim::OnLanguageChange.RemoveAll(this); }

}  // namespace Zib
