#pragma once

#include "hub/slots/mssc_slot.hpp"

namespace hub {

class MSSC;
class MSSC_SlotUI;
class SlimeInGame;

// Connects a mini-game's scene to the hub's slots. Without the hub it does nothing.
class MSSC_GameSceneHelper : public Single<MSSC_GameSceneHelper> {
 public:
  Handle<MSSC> mssc;
  std::string gameName;
  Handle<SlimeInGame> slimeInGame;  // a ball that is made later puts itself here
  std::vector<Handle<MSSC_SlotUI>> slotsUI;

  // In slot order. The views are bound when the last one has come.
  void AddSlot(Handle<MSSC_SlotUI> view);
  void InitSlots();
  void PlaySlime(const MSSC_Slot& slot);
  void PlaySlime(const MSSC_SlotUI& view);

  void Start() override;
};

}  // namespace hub
