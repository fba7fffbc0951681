#pragma once

#include <vector>

#include "economy/slot_machine/bsm_item.hpp"
#include "engine/core/event.hpp"

namespace economy {

class BSM_Indicator;

// Also the reel's position in the machine.
enum class BSM_SlotType { Money_Crystals, LockedItems, VIPLockedItems };

// One reel. Its result is drawn as it starts; the motion only shows it.
class BSM_Slot : public Component {
 public:
  static constexpr float kCellHeight = 120;  // in the scroll view's own space

  using SlotEvent = Event<int>;  // with the reel's type
  static inline SlotEvent OnRollStart;
  static inline SlotEvent OnRollComplete;

  BSM_SlotType slotType = BSM_SlotType::Money_Crystals;
  bool isActive = true;
  bool animated = false;
  int winItemIndex = -1;
  float animationTimer = 5;  // each reel spins a second longer than the one before
  float animationSpeed = 20;
  int slotAnimationSpinsCount = 3;
  Handle<BSM_Indicator> slotIndicator;
  Handle<Node> disabler;  // covers a reel that is not active
  std::vector<Handle<BSM_Item>> slotItems;
  Handle<BSM_Item> itemProtoform;
  Handle<Node> itemsContainer;
  Handle<ScrollView> sv;  // it wraps around
  Event<const BSM_ItemData&> onPaid;

  // Makes the cells, once.
  void Prepare(int cellCount);
  // Cells beyond the prizes are hidden, and cannot win.
  void Init(const std::vector<BSM_ItemData>& prizes);
  void UpdateSlotActive();
  void Roll() { StartRoutine(PlayAnimation()); }
  Routine PlayAnimation();
  // Draws the result.
  void SetItem();
  Handle<BSM_Item> Winner() const { return slotItems.at(winItemIndex); }
  // Pays the result, unless the reel is spinning.
  void GetItem();
  // Stops with the winner in the window.
  void UpdateSlotItemsTransforms();
  // One step of a motion that gathers speed; the spin does not use it.
  void UpdateSlotAnimtion();

  void Start() override { UpdateSlotActive(); }

 private:
  Routine SlotRollAnimation();
  void AimAtWinner();
  float AnimationTime() const { return animationTimer + static_cast<int>(slotType); }

  int filledCount = 0;
  // Offsets of the scroll view. The first two both show the winner, whole turns apart.
  float winItemStartPosition = 0;
  float resultWinItemPosition = 0;
  float currentWinPosition = 0;
  float currentAnimationTimer = 0;
};

}  // namespace economy
