/*
 * Hands the slime chosen in the hub to the ball when the game starts, and collects the shop's slot
 * views until there are enough to bind to the hub's slots.
 */
#include "hub/slots/mssc_game_scene_helper.hpp"

#include "hub/slots/mssc.hpp"
#include "hub/slots/mssc_slot_ui.hpp"
#include "hub/slots/slime_in_game.hpp"

namespace hub {

void MSSC_GameSceneHelper::Start() {
  mssc = MSSC::Instance;
  if (!mssc) return;
  if (mssc->currentSlot && mssc->currentSlot->slotsInfo) return PlaySlime(*mssc->currentSlot);
  // The game was opened from the games list, and its shop still needs the slots.
  mssc->SetCurrentGame(gameName);
}

void MSSC_GameSceneHelper::AddSlot(Handle<MSSC_SlotUI> view) {
  slotsUI.push_back(view);
  if (mssc && mssc->currentGame && slotsUI.size() == mssc->currentGame->slots.size()) InitSlots();
}

void MSSC_GameSceneHelper::InitSlots() { mssc->InitSlots(slotsUI); }

void MSSC_GameSceneHelper::PlaySlime(const MSSC_Slot& slot) {
  if (slimeInGame) return slimeInGame->UserCustomize(slot.Look(), true);
  // While there is no ball yet, the look goes to the store, where the ball finds it in its own
  // Start.
  SlimeInGame::StoreLastLook(gameName, slot.Look());
}

void MSSC_GameSceneHelper::PlaySlime(const MSSC_SlotUI& view) { PlaySlime(view.slotInfo); }

}  // namespace hub
