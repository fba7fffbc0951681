#pragma once

#include <vector>

#include "economy/badges/lia_indicators.hpp"
#include "engine/core/event.hpp"

namespace economy {

// The badges of one list or game.
struct LIA_MinigameSettings {
  LIA_ItemType gameType = LIA_ItemType::Mode3;
  std::vector<Handle<LIA_IndicatorSelect>> selectIndicators;
  std::vector<Handle<LIA_IndicatorCategory>> categoryIndicators;

  void UpdateIndicators() const;
  // Whether any of the kind's categories has a new item.
  bool IsActive() const;
  void UpdateCategories() const;
};

// Marks a won item as new, along with its tab and its list, until the player first uses it.
class LIA_IndicatorController : public Single<LIA_IndicatorController> {
 public:
  using ItemEvent = Event<int>;  // with the lock's index
  static inline ItemEvent OnItemUnlock;
  static inline ItemEvent OnItemDeactivateIndicator;

  // Tab and entry badges list themselves here when they start.
  std::vector<LIA_MinigameSettings> indicatorsSettings;

  LIA_MinigameSettings& SettingsOf(LIA_ItemType gameType);
  void OnLockItemUnlock(const LIA_ItemData& unlockedItem);
  void DeactivateItemIndicator(Handle<LIA_IndicatorItem> itemIndicator);
  void UpdateCategoryIndicator(Handle<LIA_IndicatorItem> itemIndicator);
  void UpdateIndicators();

  void OnEnable() override;
  void Start() override { UpdateIndicators(); }
  void OnDisable() override;
};

}  // namespace economy
