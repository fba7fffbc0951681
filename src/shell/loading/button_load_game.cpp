/*
 * Opens a mini-game scene on a click, either directly through LoadAddress or behind the loading
 * screen. Both ways first pass TakeHub, which claims the shared minigameLoaded flag and refuses
 * while it is set.
 */
#include "shell/loading/button_load_game.hpp"

#include "shell/loading/hub_link.hpp"
#include "shell/loading/loading_screen.hpp"

namespace shell {

namespace {

// The event goes out before the flag is set, so its listeners still find minigameLoaded false.
bool TakeHub() {
  if (HubLink::minigameLoaded) return false;
  HubLink::OnGameOpening();
  HubLink::minigameLoaded = true;
  return true;
}

}  // namespace

void ButtonLoadGame::OnClick() {
  if (!isLoadGameOnClick) return;
  if (!useLoadingScreen) return LoadGame();
  if (!isLoading) LoadBehindScreen();
}

void ButtonLoadGame::LoadGame() {
  if (!TakeHub()) return;
  m_ReadyToLoad ? LoadAddress(scene) : UnloadAddress(scene);
  HubLink::OnDeleteObjectsInMiniGames(false);
  HubLink::OnSetPlusButtons(activatePlusOnStart);
}

void ButtonLoadGame::LoadBehindScreen() {
  if (!TakeHub()) return;
  isLoading = true;
  const SceneLoad load = Scenes::Load(scene, LoadMode::Additive);
  const auto ls = LoadingScreen::Instance;
  if (ls) {
    if (customBgTexture) ls->SetBgSprite(customBgTexture);
    ls->Show();
    // The button runs just the first step of the dots; LabelUpdate then restarts itself on the
    // screen.
    StartRoutine(ls->LabelUpdate());
  }

  // Not a routine of the button's: the game may hide or destroy the button as it wakes.
  load.OnDone([self = Handle(this), ls, name = scene, plusButtons = activatePlusOnStart](bool succeeded) {
    // Done on failure too, so a custom background does not carry over to the next load.
    if (ls) ls->SetDefaultBgSprite();
    if (succeeded) {
      HubLink::OnDeleteObjectsInMiniGames(true);
      HubLink::OnSetPlusButtons(plusButtons);
      OnSceneLoaded();
    } else {
      HubLink::RecoverFromFailedLoad(name);
    }
    if (self) self->isLoading = false;
  });
}

}  // namespace shell
