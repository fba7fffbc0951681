#pragma once

#include <vector>

#include "economy/locked_items/lia_item_data.hpp"
#include "engine/scene/component.hpp"

namespace economy {

// A "new" badge. All of them only mirror what LIA_IndicatorController has stored. See badge_marks.hpp for builders.
class LIA_Indicator : public Component {
 public:
  Handle<Node> indicatorIcon;
  LIA_ItemType gameType = LIA_ItemType::Mode3;

  // By default, whether its kind has new items.
  virtual bool IsActive() const;
  void UpdateIndicator() { UpdateIndicator(IsActive()); }
  void UpdateIndicator(bool value);
};

// On one item.
class LIA_IndicatorItem : public LIA_Indicator {
 public:
  int index = -1;  // of the item's lock
  OptimItemInfo_Category category = OptimItemInfo_Category::Category1;

  // Points the badge at an item, and refreshes it.
  void Show(int lockIndex, LIA_ItemType kind, OptimItemInfo_Category tab);
  // The player has used the item.
  void Clear();
  bool IsActive() const override;

  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnItemEvent(int changedIndex);
};

// On a tab of a list.
class LIA_IndicatorCategory : public LIA_Indicator {
 public:
  OptimItemInfo_Category category = OptimItemInfo_Category::Category1;

  bool IsActive() const override;
  void Start() override;
};

// On the entry to a list or a game.
class LIA_IndicatorSelect : public LIA_Indicator {
 public:
  void Start() override;
};

// On an entry that leads to several lists.
class LIA_IndicatorMinigames : public LIA_Indicator {
 public:
  std::vector<LIA_ItemType> minigamesScreenTypes;

  void CheckAvailable();

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace economy
