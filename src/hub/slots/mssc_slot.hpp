#pragma once

#include <optional>
#include <string>
#include <vector>

#include "economy/locks/lock_indices.hpp"
#include "economy/locks/lock_info.hpp"
#include "engine/scene/component.hpp"
#include "hub/maker/slime_record.hpp"

namespace hub {
using namespace engine;

class MSSC_GameSlotsInfo;

// One place for a slime in a mini-game. What it holds is only in the store, so a copy is as good as the original.
struct MSSC_Slot {
  Handle<MSSC_GameSlotsInfo> slotsInfo;  // absent in a blank slot, whose stored values must not be touched
  int slotIndex = 0;
  int indexItemInGame = -1;  // the item of the game's "Balls" shop that shows it
  bool IsEnableLockItem = true;
  economy::TypeOfLock typeLock = economy::TypeOfLock::Shop;
  economy::CurrencyType currencyType = economy::CurrencyType::Money;
  int price = 100;  // of a video lock, the number of videos
  int lockItemIndex = 0;

  // A stored look that the hub does not know counts as no slime.
  bool IsHaveSlime() const;
  SlimeLook Look() const;
  int SlimeSettingsIndex() const;
  int SlimeSelectIndex() const;  // the slime's record
  int SlimeBigInt() const;

  void SetSlime(bool isHaveSlime, const SlimeLook& look, int slimeSettingsIndex, int slimeSelectIndex,
                int slimeBigInt) const;
  void SetIsHaveSlime(bool isHaveSlime) const;
  void SetSlimeFromMaker() const;
  void Clear() const { SetSlime(false, {-1, -1, -1}, -1, -1, -1); }

  // Whether it is the game's selected ball.
  bool IsSelected() const;
  void SelectItem() const;
  // The game falls back to its first ball, if this was the selected one.
  void DeselectItem() const;
};

// The slots of one game.
class MSSC_GameSlotsInfo : public Component {
 public:
  static constexpr int lockItemStartIndex = economy::locks::kSlimeSlots.first;

  std::string gameName;  // its shop's prefix
  int gameIndex = 0;
  std::string gameScene;
  std::vector<MSSC_Slot> slots;

  // Numbers the slots and their locks.
  void Init(int gameIndex);
  std::optional<MSSC_Slot> GetFreeEmptySlot() const;
};

// A mini-game's request to the next start of the hub: make a slime for this slot.
struct MSSC_KeystashesFromGame {
  static bool IsNeedOpenMaker();
  static std::string GameName();
  static int SlotIndex();

  static void AskForMaker(const std::string& gameName, int slotIndex);
  static void ClearNeedOpenMaker();
};

}  // namespace hub
