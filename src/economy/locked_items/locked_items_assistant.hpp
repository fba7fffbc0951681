#pragma once

#include <string>
#include <vector>

#include "economy/locked_items/lia_item_data.hpp"
#include "engine/core/event.hpp"
#include "shell/bases/persistent.hpp"

namespace economy {

// The lockable items of one mini-game shop.
struct LIA_SO_Data {
  LIA_ItemType type = LIA_ItemType::Mode3;
  std::string path;  // of the shop's table
  std::vector<LIA_ItemData> itemsData;

  void PopulateData() { LoadItemsFromResources(path); }
  void ResetData() { itemsData.clear(); }
  // Appends the table's items that start locked; slime slots are not prizes.
  void LoadItemsFromResources(const std::string& table);
};

template <class Items>
struct LIA_Source {
  std::string name;
  bool use = true;                       // only a shop's is consulted
  std::string path = "TWOptimization/";  // the folder of the pictures
  Items data;
};
using LIA_SettingsSlimeData = LIA_Source<std::vector<LockableCell>>;
using LIA_SettingsMakeData = LIA_Source<std::vector<LockableCell>>;
using LIA_SettingsMode3Data = LIA_Source<std::vector<LockableCell>>;
using LIA_SettingsData = LIA_Source<LIA_SO_Data>;

// Knows every item that is still locked, for the slot machine to give away.
class LockedItemsAssistant : public shell::Persistent<LockedItemsAssistant> {
 public:
  using UnlockItem = Event<int>;  // with the lock's index
  using UpdateIndicatorEvent = Event<const LIA_ItemData&>;

  static inline Event<> OnInitialize;  // everything is gathered
  static inline UnlockItem OnUnlockItem;
  static inline UpdateIndicatorEvent OnUpdateIndicators;  // an item leaves the lists

  bool useSlimeItems = true;
  std::vector<LIA_SettingsSlimeData> slimeSettingsData;
  bool useMakeItems = true;
  std::vector<LIA_SettingsMakeData> makeSettingsData;
  bool useMode3Items = false;
  std::vector<LIA_SettingsMode3Data> mode3Settings;
  std::vector<LIA_SettingsData> minigamesSettings;
  bool useVideoItems = true;
  bool useCoinsItems = true;
  bool useCrystalsItems = true;
  bool useVIPItems = true;
  float initDelayValue = 0.25f;  // before each source
  std::vector<LIA_ItemData> lockedItems;
  std::vector<LIA_ItemData> lockedVIPItems;

  // Opens the lock, badges the item and tells its LockItem.
  void UnlockItemByIndex(int unlockIndex);
  void RemoveItemByIndex(int unlockIndex);
  // Draws with repetition; empty when nothing is locked. Valid until the next draw.
  const std::vector<LIA_ItemData>& GetItemsForSlot(int itemsCount) { return Draw(lockedItems, itemsCount); }
  const std::vector<LIA_ItemData>& GetItemsForVIPSlot(int itemsCount) { return Draw(lockedVIPItems, itemsCount); }

  void CheckLockItems(const std::vector<LockableCell>& cells, const std::string& resourceSpritesPath,
                      LIA_ItemType type);
  void CheckLockItemsMiniGames(const std::vector<LIA_ItemData>& items);
  // Gathers a shop's table at once, as the kind of that name.
  void LoadItemsFromResources(const std::string& path, std::string_view name);
  void AddItemToList(LIA_ItemData item);

  void Start() override;

 private:
  Routine Gather_Cor();
  bool IsWanted(int index, TypeOfLock lock, CurrencyType currency) const;
  const std::vector<LIA_ItemData>& Draw(const std::vector<LIA_ItemData>& source, int count);

  std::vector<LIA_ItemData> tmpItems;
};

}  // namespace economy
