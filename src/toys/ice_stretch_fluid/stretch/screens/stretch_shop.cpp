/*
 * Sets up the shop's entries and carries a choice from an entry to the game. InitItems first drops
 * a stored index that fits no entry, then each entry fills its lock and the chosen one loads
 * itself. A choice is announced through OnItemSelect, so that the other entries hide their marks,
 * then stored and passed to StretchGame.
 */
#include "toys/ice_stretch_fluid/stretch/screens/stretch_shop.hpp"

#include <algorithm>

#include "economy/achievements/achieve_manager.hpp"
#include "engine/core/log.hpp"
#include "engine/store/store.hpp"
#include "engine/ui/ui_sprite.hpp"
#include "toys/ice_stretch_fluid/stretch/screens/stretch_game.hpp"

namespace Zib {

void StretchSelectItem::Init(bool unlock) {
  if (li) {
    // Unlocking everything overrides the entry's own lock setting.
    li->lockOnStart = lockOnStart && !unlock;
    li->itemIndex = index;
    li->customAnalyticsMessage = customAnalitycs;
    li->typeLock = typeLock;
    li->price = price;
    li->currencyType = currencyType;
    if (iconSprite) iconSprite->sprite = itemIcon;
    li->onUnlockLocal.Add(this, &StretchSelectItem::AddAchievement);
  }
  if (!selectedIcon) return;
  selectedIcon->SetActive(false);
  const int stored = LoadLastStretchIndex();
  // With nothing stored, the default entry loads and saves its index at once, so entries set up
  // after it read that index and stay unselected.
  if (stored == modelIndex || (stored == kNoneChosen && defaultItem)) LoadGameItem();
}

void StretchSelectItem::LoadGameItem() {
  OnItemSelect(modelIndex);
  if (selectedIcon) selectedIcon->SetActive(true);
  SaveLastStretchIndex(modelIndex);
  if (StretchGame::Instance) StretchGame::Instance->ChangeGameItem(modelIndex, modelStretch);
}

int StretchSelectItem::LoadLastStretchIndex() const { return Store::GetInt(lastModelSelectedPrefName, kNoneChosen); }

void StretchSelectItem::SaveLastStretchIndex(int chosen) const { Store::SetInt(lastModelSelectedPrefName, chosen); }

void StretchSelectItem::DisableSelectedIcon(int selected) {
  // The chosen entry hears its own event too, and skips itself by its index.
  if (selectedIcon && selected != modelIndex) selectedIcon->SetActive(false);
}

void StretchSelectItem::AddAchievement() {
  Log::Info("AddAchievement Stretch_UnlockToy!");
  economy::AddProgress(economy::TypeAchive::Stretch_UnlockToy);
}

void StretchShop::InitItems() {
  // A stored index that no entry has counts as no choice.
  const auto isStored = [](const auto& item) { return item->LoadLastStretchIndex() == item->modelIndex; };
  if (!shopItems.empty() && std::ranges::none_of(shopItems, isStored)) {
    // One write is enough while the entries share one preference name, as they do by default.
    shopItems.front()->SaveLastStretchIndex(StretchSelectItem::kNoneChosen);
  }
  for (const auto& item : shopItems) item->Init(unlockAllItems);
}

}  // namespace Zib
