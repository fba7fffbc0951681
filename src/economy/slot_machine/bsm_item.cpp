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
  quantityLabel->node->SetActive(prize.value > 0);
}

void BSM_Item::AddItem() {
  if (prize.itemType == BSM_ItemType::Money) return PayCoins(prize.value);
  if (prize.itemType == BSM_ItemType::Crystals) return PayCrystals(prize.value);
  if (const auto assistant = LockedItemsAssistant::Instance) {
    assistant->UnlockItemByIndex(prize.id);
  } else {
    StoreUnlocked(prize.id);
  }
  if (const auto machine = BSM_Core::Instance) machine->UpdateReinitItemSlots();
}

}  // namespace economy
