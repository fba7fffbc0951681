/*
 * Keeps what a slot holds as separate numbers in the store, under keys built from the game's name
 * and the slot's index. The game must number its slots before any of these values is read or
 * written, as that supplies both parts of the key. The selected ball is one more value per game,
 * which slots set and reset by their item index. A game's request for the maker also waits in the
 * store, until the hub starts and reads it.
 */
#include "hub/slots/mssc_slot.hpp"

#include "engine/store/store.hpp"
#include "hub/maker/slime_maker.hpp"
#include "hub/maker/slime_picture.hpp"

namespace hub {
namespace {

// Leaves each game its own run of lock numbers: slot 3 of game 2 gets the start index plus 203. A
// game with more than 100 slots would run into the next one's locks.
constexpr int kLocksPerGame = 100;

constexpr const char* kIsHaveSlime = "isHaveSlime";
constexpr const char* kTexture = "slimeTextureIndex";
constexpr const char* kColor = "slimeColorIndex";
constexpr const char* kItem = "slimeItemIndex";
constexpr const char* kSettings = "slimeSettingsIndex";
constexpr const char* kSelect = "slimeSelectIndex";
constexpr const char* kBigInt = "slimeBigInt";

constexpr const char* kNeedMakerKey = "MSSC_PPFG_isNeedOpenMaker";
constexpr const char* kGameNameKey = "MSSC_PPFG_gameName";
constexpr const char* kSlotIndexKey = "MSSC_PPFG_slotIndex";

std::string Key(const MSSC_Slot& slot, const char* field) {
  return fmt::format("MSSC_{}_{}_{}", field, slot.slotsInfo->gameName, slot.slotIndex);
}

int Get(const MSSC_Slot& slot, const char* field) { return Store::GetInt(Key(slot, field)); }

std::string BallKey(const MSSC_Slot& slot) { return slot.slotsInfo->gameName + "_Shop_Balls_CurrentItemNum"; }

}  // namespace

bool MSSC_Slot::IsHaveSlime() const { return Get(*this, kIsHaveSlime) == 1 && IsKnownLook(Look()); }

SlimeLook MSSC_Slot::Look() const { return {Get(*this, kTexture), Get(*this, kColor), Get(*this, kItem)}; }

int MSSC_Slot::SlimeSettingsIndex() const { return Get(*this, kSettings); }

int MSSC_Slot::SlimeSelectIndex() const { return Get(*this, kSelect); }

int MSSC_Slot::SlimeBigInt() const { return Get(*this, kBigInt); }

void MSSC_Slot::SetSlime(bool isHaveSlime, const SlimeLook& look, int slimeSettingsIndex, int slimeSelectIndex,
                         int slimeBigInt) const {
  SetIsHaveSlime(isHaveSlime);
  Store::SetInt(Key(*this, kTexture), look.texture);
  Store::SetInt(Key(*this, kColor), look.color);
  Store::SetInt(Key(*this, kItem), look.items);
  Store::SetInt(Key(*this, kSettings), slimeSettingsIndex);
  Store::SetInt(Key(*this, kSelect), slimeSelectIndex);
  Store::SetInt(Key(*this, kBigInt), slimeBigInt);
}

// Changes the flag alone; the stored look and record number stay as they are.
void MSSC_Slot::SetIsHaveSlime(bool isHaveSlime) const { Store::SetInt(Key(*this, kIsHaveSlime), isHaveSlime); }

void MSSC_Slot::SetSlimeFromMaker() const {
  const SlimeMaker& maker = *SlimeMaker::Instance;
  SetSlime(true, maker.LookInHand(), maker.currentSetting, maker.currentIndexPP, maker.currentBigInt);
}

bool MSSC_Slot::IsSelected() const { return Store::GetInt(BallKey(*this)) == indexItemInGame; }

void MSSC_Slot::SelectItem() const { Store::SetInt(BallKey(*this), indexItemInGame); }

void MSSC_Slot::DeselectItem() const {
  // Another ball may be the selected one, and that choice must stand.
  if (IsSelected()) Store::SetInt(BallKey(*this), 0);
}

void MSSC_GameSlotsInfo::Init(int index) {
  gameIndex = index;
  for (int i = 0; i < std::ssize(slots); ++i) {
    slots[i].slotsInfo = this;
    slots[i].slotIndex = i;
    slots[i].lockItemIndex = lockItemStartIndex + gameIndex * kLocksPerGame + i;
  }
}

std::optional<MSSC_Slot> MSSC_GameSlotsInfo::GetFreeEmptySlot() const {
  for (const MSSC_Slot& slot : slots) {
    // A lockable slot is open only once its lock has a value other than 0 in the store. The first
    // open slot without a slime wins, and one whose stored look is unknown counts as free.
    const bool isOpen = !slot.IsEnableLockItem || Store::GetInt(economy::LockKey(slot.lockItemIndex)) != 0;
    if (isOpen && !slot.IsHaveSlime()) return slot;
  }
  return {};
}

bool MSSC_KeystashesFromGame::IsNeedOpenMaker() { return Store::GetInt(kNeedMakerKey) == 1; }

std::string MSSC_KeystashesFromGame::GameName() { return Store::GetString(kGameNameKey); }

int MSSC_KeystashesFromGame::SlotIndex() { return Store::GetInt(kSlotIndexKey); }

void MSSC_KeystashesFromGame::AskForMaker(const std::string& gameName, int slotIndex) {
  Store::SetInt(kNeedMakerKey, 1);
  Store::SetString(kGameNameKey, gameName);
  Store::SetInt(kSlotIndexKey, slotIndex);
}

// The game's name and the slot index stay in the store; they mean something only while the mark is
// 1.
void MSSC_KeystashesFromGame::ClearNeedOpenMaker() { Store::SetInt(kNeedMakerKey, 0); }

}  // namespace hub
