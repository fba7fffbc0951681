/*
 * Gathers the items that are still locked, hands out random draws from them and removes those that
 * get unlocked. Start runs Gather_Cor, which walks the hub's lists and then the mini-game shops,
 * filters their items through IsWanted and raises OnInitialize at the end. AddItemToList parts VIP
 * items from the rest, and the draws and removals work on those two lists. UnlockItemByIndex
 * stores the unlock, drops the item and tells the listeners.
 */
#include "economy/locked_items/locked_items_assistant.hpp"

#include <algorithm>

#include "economy/shop/shop_table.hpp"
#include "engine/core/random.hpp"
#include "engine/render/sprite.hpp"
#include "shell/analytics/analytics_eventer.hpp"

namespace economy {

namespace {

LIA_ItemData Describe(const LockInfo& lock, LIA_ItemType type, SpritePtr picture, Color tint, std::string spriteName) {
  return {lock.itemIndex, std::move(picture), tint, std::move(spriteName),
          lock.typeLock,  lock.currencyType,  type, lock.category};
}

SpritePtr PictureOf(const LockableCell& cell, const std::string& folder) {
  // A custom path is used whole, without the folder in front. A cell that names no picture at all
  // falls back to its own sprite.
  if (!cell.customPath.empty()) return LoadSprite(cell.customPath);
  return cell.nameSprite.empty() ? cell.selectSprite : LoadSprite(folder + cell.nameSprite);
}

// Tells the badges of the first item of that index, and takes it out of the list.
std::optional<LIA_ItemData> Take(std::vector<LIA_ItemData>& items, int index) {
  const auto found = std::ranges::find(items, index, &LIA_ItemData::liIndex);
  if (found == items.end()) return std::nullopt;
  // Copied because erase destroys the element, while the caller still needs its kind. The event
  // goes out before the erase, so listeners still find the item in its list.
  const LIA_ItemData item = *found;
  LockedItemsAssistant::OnUpdateIndicators(item);
  items.erase(found);
  return item;
}

}  // namespace

void LIA_SO_Data::LoadItemsFromResources(const std::string& table) {
  Log::Info("LoadItemsFromResources!!");
  for (const ShopTab& tab : ShopTable::Load(table).tabs) {
    for (const ShopItem& item : tab.items) {
      if (item.isSlimeSlot || !item.lock.IsLockable()) continue;
      itemsData.push_back(Describe(item.lock, type, item.Picture(), item.tint, item.sprite));
    }
  }
}

void LockedItemsAssistant::Start() { StartRoutine(Gather_Cor()); }

Routine LockedItemsAssistant::Gather_Cor() {
  // The tuples point to the source lists instead of copying them. Each list has one switch for all
  // its sources, and the sources' own use flags are not read here.
  const std::array lists{std::tuple{useSlimeItems, &slimeSettingsData, LIA_ItemType::Slime},
                         std::tuple{useMakeItems, &makeSettingsData, LIA_ItemType::MakeItem},
                         std::tuple{useMode3Items, &mode3Settings, LIA_ItemType::Mode3}};
  for (const auto& [isUsed, sources, type] : lists) {
    if (!isUsed) continue;
    for (const auto& source : *sources) {
      // The wait spreads the work over time: with the default of 0.25, four sources take at least
      // one second. Until OnInitialize the lists may be incomplete.
      co_await Seconds(initDelayValue);
      CheckLockItems(source.data, source.path, type);
    }
  }
  for (const LIA_SettingsData& shop : minigamesSettings) {
    if (!shop.use) continue;
    co_await Seconds(initDelayValue);
    CheckLockItemsMiniGames(shop.data.itemsData);
  }
  OnInitialize();
}

bool LockedItemsAssistant::IsWanted(int index, TypeOfLock lock, CurrencyType currency) const {
  // An item opened earlier is never listed, whatever the switches say.
  if (IsUnlocked(index)) return false;
  switch (lock) {
    case TypeOfLock::Simple: return useVideoItems;
    // Shop locks are the only kind for which the currency matters.
    case TypeOfLock::Shop: return currency == CurrencyType::Money ? useCoinsItems : useCrystalsItems;
    case TypeOfLock::VIP: return useVIPItems;
    default: return false;
  }
}

void LockedItemsAssistant::CheckLockItems(const std::vector<LockableCell>& cells,
                                          const std::string& resourceSpritesPath, LIA_ItemType type) {
  for (const LockableCell& cell : cells) {
    if (!cell.IsEnableItem || !cell.IsLockable() || !IsWanted(cell.itemIndex, cell.typeLock, cell.currencyType))
      continue;
    AddItemToList(Describe(cell, type, PictureOf(cell, resourceSpritesPath), cell.tint, cell.nameSprite));
  }
}

void LockedItemsAssistant::CheckLockItemsMiniGames(const std::vector<LIA_ItemData>& items) {
  for (const LIA_ItemData& item : items) {
    if (IsWanted(item.liIndex, item.lockType, item.currencyType)) AddItemToList(item);
  }
}

void LockedItemsAssistant::LoadItemsFromResources(const std::string& path, std::string_view name) {
  // A name that matches no kind makes value() throw, so callers must pass one of the names in
  // lia_item_data.cpp.
  LIA_SO_Data shop{ItemTypeNamed(name).value(), path, {}};
  shop.PopulateData();
  CheckLockItemsMiniGames(shop.itemsData);
}

void LockedItemsAssistant::AddItemToList(LIA_ItemData item) {
  (item.lockType == TypeOfLock::VIP ? lockedVIPItems : lockedItems).push_back(std::move(item));
}

void LockedItemsAssistant::UnlockItemByIndex(int unlockIndex) {
  // Stored first, so that listeners to the two events that follow meet a lock already saved as
  // open. OnUnlockItem is raised even when the index is in neither list.
  StoreUnlocked(unlockIndex);
  RemoveItemByIndex(unlockIndex);
  OnUnlockItem(unlockIndex);
}

void LockedItemsAssistant::RemoveItemByIndex(int unlockIndex) {
  // The VIP list is searched only when the ordinary one lacks the index, so one call removes at
  // most one item.
  if (Take(lockedItems, unlockIndex)) return;
  const std::optional<LIA_ItemData> vipItem = Take(lockedVIPItems, unlockIndex);
  if (!vipItem) return;
  if (vipItem->gameItemType == LIA_ItemType::Slime) AnalyticsEventer::AddLog("Reward_VIP_Slime");
  if (vipItem->gameItemType == LIA_ItemType::MakeItem) AnalyticsEventer::AddLog("Reward_VIP_MakeItem");
}

const std::vector<LIA_ItemData>& LockedItemsAssistant::Draw(const std::vector<LIA_ItemData>& source, int count) {
  tmpItems.clear();
  if (source.empty()) return tmpItems;
  // Each pick is independent, so three locked items can fill ten places. Both kinds of slot share
  // tmpItems, and a VIP draw therefore overwrites the result of an ordinary one.
  for (int i = 0; i < count; ++i) tmpItems.push_back(Random::Pick(source));
  Random::Shuffle(tmpItems);
  return tmpItems;
}

}  // namespace economy
