#include "minigames/runners/jelly_slice/js_menu.hpp"

#include <algorithm>

#include "economy/play_time/time_counter.hpp"
#include "engine/core/time.hpp"
#include "engine/scene/scenes.hpp"
#include "engine/store/store.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/phrase.hpp"
#include "engine/ui/ui_sprite.hpp"
#include "minigames/runners/jelly_slice/js_controller.hpp"
#include "minigames/runners/jelly_slice/js_rules.hpp"
#include "minigames/runners/jelly_slice/slice_manager.hpp"

namespace jelly_slice {
namespace {

using State = JS_Controller_State;

void Show(Handle<Node> node, bool isShown) {
  if (node) node->SetActive(isShown);
}

}  // namespace

// ---- The menu

void JS_Game::OnCreate() {
  Time::SetScale(1);
  UpdateLevelGUI();
}

void JS_Game::UpdateLevelGUI() {
  level = std::max(Store::GetInt("JS_CurrentLevel", 1), 1);
  if (levelText) levelText->SetText(Phrase("common/level_number", level));
}

std::string JS_Game::SceneOf(MiniGameType game) const {
  switch (game) {
    case MiniGameType::G1_ColorRoad: return sceneHelix;
    case MiniGameType::G2_SlimeRoad: return sceneSlimeRoad;
    case MiniGameType::G3_HG: return sceneHG;
    case MiniGameType::G4_KH: return sceneKH;
  }
  return {};
}

void JS_Game::OpenMiniGame(MiniGameType game) {
  Store::SetInt(fmt::format("Achieve_Daily_Play4Games_{}", static_cast<int>(game)), 1);
  const std::string scene = SceneOf(game);
  if (isOpening_ || scene.empty()) return;
  const std::vector<std::string> known = Scenes::Registered();
  if (std::find(known.begin(), known.end(), scene) == known.end()) return;
  isOpening_ = true;
  static constexpr economy::TimeCounterType kPlayTime[] = {economy::TimeCounterType::InSlimeRoadRoll,
                                                           economy::TimeCounterType::InSlimeRoadJump,
                                                           economy::TimeCounterType::InHalfGlass};
  economy::CountTimeIn(kPlayTime[static_cast<int>(game)]);
  // What this game replaces goes only once the other has come: a load that fails leaves the jelly playable.
  Scenes::Load(scene, LoadMode::Additive).OnDone([self = Handle<JS_Game>(this)](bool succeeded) {
    if (!self) return;
    self->isOpening_ = false;
    if (!succeeded || !self->isDeleteObjectsInMiniGames) return;
    for (size_t i = 0; i < self->objectsDeleteInMiniGames.size(); ++i) {
      if (const auto object = self->objectsDeleteInMiniGames[i]) {
        object->SetActive(false);
        object->Destroy(1 + 0.05f * static_cast<float>(i));
      }
    }
  });
}

void JS_GUIHelper::OpenMainMenu() {
  if (const auto game = JS_Controller::Instance) {
    Show(game->gameOverWindowLose, false);
    Show(game->gameOverWindowWin, false);
    Show(game->secondChanceWindow, false);
    Show(game->barAndLevelLabels, false);
  }
  if (const auto menu = JS_Game::Instance) {
    menu->UpdateLevelGUI();
    Show(menu->selectContainer, true);
  }
  economy::CountTimeIn(economy::TimeCounterType::None);
}

void JS_GUIHelper::OpenSettings() {
  const auto game = JS_Controller::Instance;
  if (const auto menu = JS_Game::Instance; menu && game && game->state == State::S0_None) Show(menu->settings, true);
}

// ---- Shadows

void ShadowController::OnCreate() {
  isOn = Store::GetInt(kKey, 0) == 1;
  Apply();
}

void ShadowController::OnClick() {
  isOn = !isOn;
  Store::SetInt(kKey, isOn ? 1 : 0);
  Apply();
}

void ShadowController::Apply() {
  if (spr) spr->sprite = isOn ? spriteOn : spriteOff;
  Show(shadow, isOn);
}

void ShadowController::ForceDisable() { Show(shadow, false); }

// ---- Skins

void BallSelector::SelectMe(Handle<Node> button) {
  if (!check) return;
  check->SetActive(false);
  check->SetParent(button, Node::Keep::LocalPose);
  check->SetLocalPosition({60, 60, 0});
  check->SetActive(true);
}

void JS_ShopSelector::Start() {
  const auto jelly = SliceManager::Instance;
  const int skins = jelly ? jelly->SkinCount() : 1;
  if (rules::ValidIndex(Store::GetInt(kKey, 0), skins) == itemIndex) OnClick();
}

void JS_ShopSelector::OnClick() {
  Store::SetInt(kKey, itemIndex);
  if (const auto menu = JS_Game::Instance; menu && menu->slimeSelector) menu->slimeSelector->SelectMe(node);
  if (const auto jelly = SliceManager::Instance) jelly->SetColor(itemIndex);
}

void OpenMiniGame::OnClick() {
  const auto menu = JS_Game::Instance;
  if (!menu) return;
  menu->OpenMiniGame(miniGame);
  Store::SetInt("CurrentConfig", configNum);
  Store::SetInt("IsDrumGame", 0);
}

// ---- The tutorial

void Tutorial::Start() {
  isTutorial = Store::GetInt(kKey, 1) > 0;
  Show(tutorialStarter, isTutorial);
  // Offered on the first visit only, whether it is finished or not.
  Store::SetInt(kKey, 0);
}

void Tutorial::StartTutorial() {
  Show(tutorialStarter, false);
  if (!isTutorial) return;
  currentScreen = 0;
  Show(bgFader, true);
  if (!screens.empty()) Show(screens[0], true);
}

void Tutorial::CloseCurrent() {
  StopRoutine("screen");
  Show(bgFader, false);
  if (currentScreen >= 0 && currentScreen < static_cast<int>(screens.size())) Show(screens[currentScreen], false);
}

void Tutorial::OpenScreen(int index, bool isDelay, float delay) {
  CloseCurrent();
  if (!isTutorial || index < 0 || index >= static_cast<int>(screens.size())) return;
  currentScreen = index;
  if (isDelay) {
    StartRoutine(Show_Cor(index, delay), "screen");
  } else {
    Show(bgFader, true);
    Show(screens[index], true);
  }
}

Routine Tutorial::Show_Cor(int index, float delay) {
  co_await Seconds(delay);
  Show(bgFader, true);
  Show(screens[index], true);
}

void Tutorial::NextScreen(bool isDelay) {
  CloseCurrent();
  if (!isTutorial) return;
  if (currentScreen + 1 >= static_cast<int>(screens.size())) return EndTutorial();
  OpenScreen(currentScreen + 1, isDelay, 2.15f);
}

void Tutorial::EndTutorial() {
  Show(bgFader, false);
  isTutorial = false;
  Store::SetInt(kKey, 0);
}

}  // namespace jelly_slice
