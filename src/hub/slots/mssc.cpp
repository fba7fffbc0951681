/*
 * Routes a slime from the hub's maker into a slot of a mini-game and opens that game over the hub.
 * On creation the slots get their numbers, on which their store keys rest, and the start answers a
 * game's request for a new slime. Choosing a game sets the current game and slot; a usable slot is
 * filled, selected and played at once, otherwise a panel lets the player pick one. The blocker
 * goes up when a load begins and comes down with the windows afterwards, so it doubles as the mark
 * that a choice has been made.
 */
#include "hub/slots/mssc.hpp"

#include "economy/shop/sfg.hpp"
#include "engine/store/store.hpp"
#include "engine/ui/grid.hpp"
#include "hub/maker/slime_maker.hpp"
#include "hub/play/yox_game.hpp"
#include "hub/select/current_game_screen.hpp"
#include "hub/select/yox_select.hpp"
#include "hub/slots/mssc_slot_ui.hpp"
#include "shell/loading/hub_link.hpp"
#include "shell/loading/load_level_on_click_async.hpp"

namespace hub {
namespace {

// The game gets these to cover the hub before the windows go.
constexpr int kFramesAfterLoad = 3;

}  // namespace

void MSSC::OnCreate() {
  Init();
  shell::HubLink::OnLevelLoaded.Add(this, &MSSC::OnGameLoaded);
}

// A game's place in the list goes into its lock numbers, so putting a new game in the middle would
// hand the stored unlocks of the later ones to other slots.
void MSSC::Init() {
  for (int i = 0; i < std::ssize(gamesSlots); ++i) gamesSlots[i]->Init(i);
}

void MSSC::Start() {
  if (!MSSC_KeystashesFromGame::IsNeedOpenMaker()) return;
  const int slotIndex = MSSC_KeystashesFromGame::SlotIndex();
  // The request comes from the store and may name a game or slot that is not here. It is then
  // dropped, and the game is reset too, because a good name with a bad index has already set it.
  if (!SetCurrentGame(MSSC_KeystashesFromGame::GameName()) || slotIndex < 0 ||
      slotIndex >= std::ssize(currentGame->slots)) {
    MSSC_KeystashesFromGame::ClearNeedOpenMaker();
    currentGame = {};
    curGameIndex = -1;
    return;
  }
  currentSlot = currentGame->slots[slotIndex];
  yoxSelect->OpenMaker();
}

bool MSSC::SetCurrentGame(const std::string& gameName) {
  currentGameName = gameName;
  curGameIndex = static_cast<int>(gamesSlots.size()) - 1;
  while (curGameIndex >= 0 && gamesSlots[curGameIndex]->gameName != gameName) --curGameIndex;
  if (curGameIndex < 0) {
    Log::Error("Wrong Game Name - {}", gameName);
    return false;
  }
  currentGame = gamesSlots[curGameIndex];
  return true;
}

void MSSC::TryOpenGame(const std::string& gameName, bool isFindEmptySlot) {
  if (blockUIObject->IsActiveSelf()) return;  // another finger has just chosen a game
  SetCurrentGame(gameName);
  if (!currentGame) return;
  // With no free slot this leaves none, and the panel opens. When no search is asked for, the slot
  // chosen earlier stands, and a blank one also leads to the panel.
  if (isFindEmptySlot) currentSlot = currentGame->GetFreeEmptySlot();
  if (currentSlot && currentSlot->slotsInfo) return SetAndPlaySlime();
  mainSceneSlots->SetActive(true);
  InstantiateSlotsUI(mainSceneSlotsParent);
}

void MSSC::SetAndPlaySlime() {
  const MSSC_Slot& slot = currentSlot.value();
  // Left standing, the mark would make the game's shop drop the ball that is selected here.
  const std::string removedKey = economy::SlimeRemovedKey(slot.slotsInfo->gameName);
  if (Store::GetInt(removedKey) == 1) Store::SetInt(removedKey, -1);
  slot.SetSlimeFromMaker();
  slot.SelectItem();
  LoadCurrentGame();
}

void MSSC::LoadCurrentGame() {
  if (!currentGame) return Log::Error("currentGame == null");
  blockUIObject->SetActive(true);
  CurrentGameScreen::screen = GameScreens::DefaultGame;
  loadLevelAsync->levelName = currentGame->gameScene;
  loadLevelAsync->Click();
  if (const auto game = YoxGame::Instance) game->DeleteObjectsInMiniGames();
  shell::HubLink::OnSetPlusButtons(false);
}

void MSSC::ReturnToGame() {
  if (blockUIObject->IsActiveSelf()) return;  // already on the way
  // A blank slot keeps the game's scene from playing a slime at its start; it only looks up its
  // slots.
  currentSlot = MSSC_Slot{};
  if (!currentGame) return shell::HubLink::ReturnToHub();
  LoadCurrentGame();
}

Routine MSSC::WaitGameLoaded() {
  for (int frame = 0; frame < kFramesAfterLoad; ++frame) co_await EndOfFrame();
  for (const Handle<Node>& window : {gamesContainer, mainSceneSlots, blockUIObject}) window->SetActive(false);
}

void MSSC::InstantiateSlotsUI(Handle<Node> parent) {
  const std::vector<MSSC_Slot>& slots = currentGame->slots;
  // Views are reused from game to game: after a game with six slots, one with four binds the first
  // four and hides the other two.
  while (slotsObjects.size() < slots.size()) {
    slotsObjects.push_back(Instantiate(slotUIProtoform, mainSceneSlotsParent)->Get<MSSC_SlotUI>());
    slotsObjects.back()->node->name = fmt::format("slot/{}", slotsObjects.size() - 1);
  }
  for (size_t i = 0; i < slotsObjects.size(); ++i) {
    slotsObjects[i]->node->SetActive(i < slots.size());
    if (i < slots.size()) slotsObjects[i]->Init(this, slots[i]);
  }
  if (const auto grid = parent->Get<Grid>()) grid->Reposition();
}

void MSSC::InitSlots(const std::vector<Handle<MSSC_SlotUI>>& views) {
  if (views.size() != currentGame->slots.size()) return Log::Error("Wrong Size List");
  for (size_t i = 0; i < views.size(); ++i) views[i]->Init(this, currentGame->slots[i]);
}

void MSSC::UpdateGamesSlotsAfterDeleteInSelect(int deletedInSelectIndex) {
  for (const Handle<MSSC_GameSlotsInfo>& game : gamesSlots) {
    for (const MSSC_Slot& slot : game->slots) {
      if (!slot.IsHaveSlime() || slot.SlimeSelectIndex() != deletedInSelectIndex) continue;
      slot.Clear();
      // The mark has to be set before the deselecting, after which IsSelected no longer tells.
      // Clear does not disturb it, since the selected ball has a key of its own.
      if (slot.IsSelected()) Store::SetInt(economy::SlimeRemovedKey(game->gameName), 1);
      slot.DeselectItem();
    }
  }
}

void MSSC::PreviewContainer_BtnPlayInGame() { gamesContainer->SetActive(true); }

void MSSC::LoadSceneWithMaker() { loadLevelSlimeAsync->Click(); }

void MSSC_BtnPlayGame::OnClick() {
  if (const auto slots = MSSC::Instance) slots->TryOpenGame(gameName, true);
}

void MSSC_BtnCloseGamesWindow::OnClick() {
  if (const auto slots = MSSC::Instance) {
    slots->gamesContainer->SetActive(false);
    slots->blockUIObject->SetActive(false);
  }
  if (const auto maker = SlimeMaker::Instance) maker->BtnBackFromGameSelect();
}

}  // namespace hub
