#pragma once

#include <vector>

#include "economy/daily/daily_reward_item.hpp"
#include "engine/scene/component.hpp"

namespace engine {
class Table;
}

namespace Zib {

class DailyRewardItemMono;

enum class TableGridType { OneRow = 0, Custom = -1 };

// The calendar's cells, prebuilt or made from a template, and the table and the scroll view that they may lie in.
class DailyCells : public Component {
 public:
  bool useUIGenerator = false;
  Handle<DailyRewardItemMono> rewardItemProtoform;
  Handle<Node> rewardItemsContainer;
  std::vector<Handle<DailyRewardItemMono>> rewardItemsMono;
  bool useTable = false;
  Handle<Table> uiTableScript;
  TableGridType tableGridType = TableGridType::OneRow;
  int customTableGridCols = 4;
  Handle<ScrollView> itemsScrollView;
  bool needDragScrollView = true;
  Handle<Node> dragScrollView;

  void Build(const std::vector<DailyRewardItem>& days, int today);
  // Redraws the cells that there are. A single row then scrolls to today's.
  void Refresh(const std::vector<DailyRewardItem>& days, int today);

  void LateUpdate() override;

 private:
  bool needToBeCentered = false;
  bool updateOnce = true;
  int dayToCenter = 0;
};

}  // namespace Zib
