/*
 * Fills the calendar's cells and scrolls to today's. Build sets up the table and makes or checks
 * the cells, then hands over to Refresh, which draws them and leaves a request that LateUpdate
 * carries out once.
 */
#include "economy/daily/daily_cells.hpp"

#include <utility>

#include "economy/daily/daily_reward_item_mono.hpp"
#include "economy/optional_parts.hpp"
#include "engine/ui/scroll_view.hpp"
#include "engine/ui/table.hpp"

namespace Zib {

void DailyCells::Build(const std::vector<DailyRewardItem>& days, int today) {
  const bool isOneRow = tableGridType == TableGridType::OneRow;
  if (itemsScrollView) itemsScrollView->alignment = isOneRow ? 0 : 0.5f;
  if (useTable) uiTableScript->columns = isOneRow ? 0 : customTableGridCols;
  if (!needDragScrollView) economy::Show(dragScrollView, false);

  if (useUIGenerator) {
    // Build runs at each successful opening, so the cells of the last one go first.
    for (const auto& cell : rewardItemsMono) cell->node->DestroyImmediate();
    rewardItemsMono.resize(days.size());
    for (auto& cell : rewardItemsMono) cell = Instantiate(rewardItemProtoform, rewardItemsContainer);
  } else if (rewardItemsMono.size() != days.size()) {
    return Log::Error("rewardItemsMono items count != dailyRewards items count!!");
  }
  Refresh(days, today);
}

void DailyCells::Refresh(const std::vector<DailyRewardItem>& days, int today) {
  // The controller's Reset may come here before Build has made the cells; the sizes then differ
  // and nothing is drawn.
  if (rewardItemsMono.size() != days.size()) return;
  for (int day = 0; day < std::ssize(days); ++day) rewardItemsMono[day]->InitItem(day + 1, days[day]);
  dayToCenter = today;
  needToBeCentered = today < std::ssize(days);
}

void DailyCells::LateUpdate() {
  if (!std::exchange(needToBeCentered, false)) return;
  // Only the first centring lays out the table and resets the scroll, and it must do so before
  // CenterOn uses the cells' places.
  if (std::exchange(updateOnce, false)) {
    if (useTable) uiTableScript->Reposition();
    if (itemsScrollView) itemsScrollView->ResetPosition();
  }
  if (itemsScrollView && tableGridType == TableGridType::OneRow) {
    itemsScrollView->CenterOn(rewardItemsMono.at(dayToCenter)->node);
  }
}

}  // namespace Zib
