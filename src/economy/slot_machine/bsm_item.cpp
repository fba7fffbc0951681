/*
 * Fills a reel's cell with a prize and pays prizes out: coins and crystals are paid by value,
 * while an item is unlocked by its id.
 */
#include "economy/slot_machine/bsm_item.hpp"

#include "economy/locked_items/locked_items_assistant.hpp"
#include "economy/slot_machine/bsm_core.hpp"
#include "economy/wallet/pay.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/ui_sprite.hpp"

namespace economy {

void BSM_Item::Init(const BSM_ItemData& slotData) {
  prize = slotData;
  itemSprite->sprite = prize.sprite;
  itemSprite->color = prize.tint;
  quantityLabel->SetText(std::to_string(prize.value));
  // An item keeps the default value of zero, so its cell shows no number.
  quantityLabel->node->SetActive(prize.value > 0);
}

void BSM_ItemData::Pay() const {
  if (itemType == BSM_ItemType::Money) return PayCoins(value);
  if (itemType == BSM_ItemType::Crystals) return PayCrystals(value);
  if (const auto assistant = LockedItemsAssistant::Instance) {
    assistant->UnlockItemByIndex(id);
  } else {
    StoreUnlocked(id);
  }
  // Reached after an unlock only, since coins and crystals have returned above.
  if (const auto machine = BSM_Core::Instance) machine->UpdateReinitItemSlots();
}

}  // namespace economy
