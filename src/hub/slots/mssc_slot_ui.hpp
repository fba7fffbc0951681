#pragma once

#include "economy/shop/slime_slot_view.hpp"
#include "hub/maker/slime_picture.hpp"
#include "hub/slots/mssc_slot.hpp"

namespace economy {
class CustomCurrencyLI;
}

namespace hub {

class MSSC;

// Shows a slot, in the hub's panel or in a game's shop: its slime, a "+", or its lock.
class MSSC_SlotUI : public economy::SlimeSlotView, public SlimePicture {
 public:
  enum class MSSC_SlotUI_State { Empty, Locked, HaveSlime };

  Handle<MSSC> mssc;  // absent until the view is bound
  MSSC_SlotUI_State state = MSSC_SlotUI_State::Empty;
  MSSC_Slot slotInfo;
  Handle<Node> iconPlusUI;
  Handle<Node> slimeUI;
  Handle<economy::CustomCurrencyLI> lockItem;
  bool isHaveSlime = false;

  // Also empties a slot whose slime has left the collection.
  void Init(Handle<MSSC> service, MSSC_Slot slot);
  void InitLockItem(const MSSC_Slot& slot);
  void InitSlime(const MSSC_Slot& slot);
  void UpdateState();
  void OnSlotClick();
  void DeleteUserSlimeInSlot();
  void SendAnalytics();

  bool HasSlime() const override { return state == MSSC_SlotUI_State::HaveSlime; }
  void JoinGameScene() override;
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace hub
