/*
 * Runs the menu around a run and keeps its choices in the key-value store, from which level, skin,
 * shadows and tutorial are read back at start. Buttons reach the game through the single instances
 * of the controller, the menu and the jelly, and these are tested first because a scene may lack
 * them. A skin choice goes from the button to the store, then to the check mark and the jelly.
 * Another game loads on top of this scene, and the menu's own objects go only after that load
 * succeeds.
 */
#include "minigames/runners/jelly_slice/js_menu.hpp"

#include <algorithm>

#include "economy/badges/lia_indicators.hpp"
#include "economy/exchange/plus_currency.hpp"
#include "economy/locks/custom_currency_li.hpp"
#include "economy/play_time/time_counter.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/time.hpp"
#include "engine/render/light.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/scene/scenes.hpp"
#include "engine/store/store.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/phrase.hpp"
#include "engine/ui/ui_sprite.hpp"
#include "engine/window/device.hpp"
#include "minigames/runners/jelly_slice/js_controller.hpp"
#include "minigames/runners/jelly_slice/js_rules.hpp"
#include "minigames/runners/jelly_slice/slice_manager.hpp"
#include "shell/localization/localization_assistant.hpp"

namespace jelly_slice {
namespace {

using State = JS_Controller_State;

// Accepts an unset handle, so a scene may leave out windows and containers without its callers
// testing for them.
void Show(Handle<Node> node, bool isShown) {
  if (node) node->SetActive(isShown);
}

int SkinCount() {
  // With no jelly in the scene the count is 1, which leaves index 0 as the one skin.
  const auto jelly = SliceManager::Instance;
  return jelly ? jelly->SkinCount() : 1;
}

}  // namespace

// ---- The menu

void JS_Game::OnCreate() {
  // A run is steered by touch alone, so the screen would dim in the middle of one.
  Device::KeepScreenAwake(true);
  Time::SetScale(1);
  UpdateLevelGUI();
}

void JS_Game::Start() { SetTexture(rules::ValidIndex(Store::GetInt(JS_ShopSelector::kKey, 0), SkinCount())); }

// Wipes the entire store, not just this game's keys. Values already read, such as `level` and
// `isOn`, stay as they are until they are read again.
void JS_Game::ClearKeystash() { Store::DeleteAll(); }

void JS_Game::SetTexture(int skin) {
  const auto at = [skin](const std::vector<TexturePtr>& textures) {
    // An index with no texture yields an empty one, which is still set below, so the previous
    // skin's pattern comes off.
    return skin >= 0 && skin < static_cast<int>(textures.size()) ? textures[static_cast<size_t>(skin)] : TexturePtr{};
  };
  for (const auto& material : {shaderBase, noShaderBase}) {
    if (material) material->SetTexture(at(texturesBase));
  }
  for (const auto& material : {shaderCut, noShaderCut}) {
    if (material) material->SetTexture(at(texturesCut));
  }
}

void JS_Game::UpdateLevelGUI() {
  // A missing key, 0 or a negative number all give level 1.
  level = std::max(Store::GetInt("JS_CurrentLevel", 1), 1);
  if (!levelText) return;
  // "Level 12", "Уровень 12": the phrase for the level, a blank and the level, in the player's language.
  levelText->SetText(shell::LocalizationAssistant::main ? Text(Phrase("common/level_number", level))
                                                        : Text(fmt::format("Level {}", level)));
}

std::string JS_Game::SceneOf(MiniGameType game) const {
  switch (game) {
    case MiniGameType::G1_ColorRoad: return sceneHelix;
    case MiniGameType::G2_SlimeRoad: return sceneSlimeRoad;
    case MiniGameType::G3_HG: return sceneHG;
    case MiniGameType::G4_KH: return {};  // loads nothing, whatever `sceneKH` names
  }
  return {};
}

void JS_Game::OpenMiniGame(MiniGameType game) {
  Store::SetInt(fmt::format("Achieve_Daily_Play4Games_{}", static_cast<int>(game)), 1);
  const std::string scene = SceneOf(game);
  // An empty scene name must stop here: `kPlayTime` below has three entries, for values 0 to 2,
  // and G4_KH is 3.
  if (isOpening_ || scene.empty()) return;
  const std::vector<std::string> known = Scenes::Registered();
  if (std::find(known.begin(), known.end(), scene) == known.end()) return;
  // Set only after the checks that return early, and cleared by the callback on success and
  // failure alike, so a failed load can be tried again.
  isOpening_ = true;
  static constexpr economy::TimeCounterType kPlayTime[] = {economy::TimeCounterType::InSlimeRoadRoll,
                                                           economy::TimeCounterType::InSlimeRoadJump,
                                                           economy::TimeCounterType::InHalfGlass};
  // What this game replaces goes only once the other has come: a load that fails leaves the jelly playable,
  // and its play time still counted here.
  const auto counter = kPlayTime[static_cast<int>(game)];
  // The callback holds a handle instead of a bare `this`, because the menu may be gone by the time
  // the load ends.
  Scenes::Load(scene, LoadMode::Additive).OnDone([self = Handle<JS_Game>(this), counter](bool succeeded) {
    if (!self) return;
    self->isOpening_ = false;
    if (!succeeded) return;
    economy::CountTimeIn(counter);
    if (!self->isDeleteObjectsInMiniGames) return;
    for (size_t i = 0; i < self->objectsDeleteInMiniGames.size(); ++i) {
      if (const auto object = self->objectsDeleteInMiniGames[i]) {
        // Hidden at once but destroyed with growing delays: 1 for the first object, 1.05 for the
        // second, 1.5 for the eleventh.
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
    // Reads the level from the store again, since it may have changed since the label was last
    // set.
    menu->UpdateLevelGUI();
    Show(menu->selectContainer, true);
  }
  economy::CountTimeIn(economy::TimeCounterType::None);
}

void JS_GUIHelper::OpenSettings() {
  const auto game = JS_Controller::Instance;
  // Settings open only while the controller is in S0_None, so a tap in any other state does
  // nothing.
  if (const auto menu = JS_Game::Instance; menu && game && game->state == State::S0_None) Show(menu->settings, true);
}

void JS_GUIHelper::ApplyShadows() {
  if (const auto menu = JS_Game::Instance; menu && menu->shadowContoller) menu->shadowContoller->Apply();
}

void OpenPopup::OnClick() {
  if (const auto game = JS_Controller::Instance; game && game->soundClick) game->soundClick->Play();
  // Opening comes before closing, so if both handles name one node it ends up hidden. The event is
  // raised last, when both windows have already switched.
  Show(toOpen, true);
  Show(toClose, false);
  myOrvaneEvent.Raise();
}

// ---- The click of a button

void ButtonSound::OnCreate() {
  if (const auto button = node->Get<Button>()) button->onClick.Add(this, &ButtonSound::Click);
}

void ButtonSound::Click() {
  // The handler stays attached while the component is disabled, so the silence has to come from
  // this test.
  if (!IsEnabled()) return;
  if (const auto game = JS_Controller::Instance; game && game->soundClick) game->soundClick->Play();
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
  const SpritePtr& picture = isOn ? spriteOn : spriteOff;
  // The pictures are set before the light is looked for, so the switch shows its state even in a
  // scene with no light.
  if (spr) spr->sprite = picture;
  if (const Handle<Node> icon = btn ? btn->node->Find("icon") : Handle<Node>{}) {
    if (const auto shown = icon->Get<UISprite>()) shown->sprite = picture;
  }
  // The jelly may not exist yet when OnCreate calls this, so the light is looked up again on each
  // call until it is found.
  if (!dirLight && SliceManager::Instance) dirLight = SliceManager::Instance->dirLight;
  if (!dirLight) return;
  dirLight->shadows = isOn ? Light::Shadows::Hard : Light::Shadows::None;
  if (btnSounds) btnSounds->SetEnabled(isOn);
}

void ShadowController::ForceDisable() {
  // Leaves `isOn` and the stored choice alone, so the next Apply() restores what the player
  // picked.
  if (dirLight) dirLight->shadows = Light::Shadows::None;
}

// ---- Skins

void BallSelector::SelectMe(Handle<Node> button) {
  if (!check) return;
  // One check mark serves all the buttons, so moving it also takes it off the former choice. It is
  // hidden during the move and shown again once it has its new place.
  check->SetActive(false);
  check->SetParent(button, Node::Keep::LocalPose);
  check->SetLocalPosition({60, 60, 0});
  check->SetActive(true);
}

namespace {

// The check mark goes on the button, and the jelly wears the skin at once.
void WearSkin(Handle<Node> button, int skin) {
  if (const auto menu = JS_Game::Instance; menu && menu->slimeSelector) menu->slimeSelector->SelectMe(button);
  if (const auto jelly = SliceManager::Instance) {
    // An `objectToCut` needs a SliceableCollider whose `mr` is set, as both are used directly.
    if (jelly->objectToCut) jelly->SetMaterialShader(*jelly->objectToCut->Get<SliceableCollider>()->mr);
    jelly->SetColor(skin);
  }
}

}  // namespace

void JS_ShopSelector::OnCreate() {
  if (indicator && lockItem) {
    indicator->Show(lockItem->itemIndex, economy::LIA_ItemType::JellySlice, lockItem->category);
  }
}

void JS_ShopSelector::Start() {
  // Each button compares itself with the stored skin, and the matching one acts as if tapped. That
  // also writes the index back, so one changed by ValidIndex is stored in its changed form.
  if (rules::ValidIndex(Store::GetInt(kKey, 0), SkinCount()) == itemIndex) OnClick();
}

void JS_ShopSelector::OnClick() {
  if (indicator && lockItem) indicator->Clear();
  Store::SetInt(kKey, itemIndex);
  WearSkin(node, itemIndex);
}

void ShopSelector::Start() {
  // Same start as the other skin button, but under a key of its own, so the two kinds remember
  // their choices separately.
  if (rules::ValidIndex(Store::GetInt(kKey, 0), SkinCount()) == itemIndex) OnClick();
}

void ShopSelector::OnClick() {
  Store::SetInt(kKey, itemIndex);
  WearSkin(node, itemIndex);
}

// ---- The shop

void ShopManager::OpenShop() {
  isShopOn = true;
  Show(shopContainer, true);
  if (twp) twp->PlayForward();
  economy::ShowPlusButtons(true);
}

void ShopManager::TweenDown() {
  // Only starts the slide; the panel stays active until CloseShop() hides it, or it would vanish
  // before moving.
  isShopOn = false;
  if (twp) twp->PlayReverse();
}

void ShopManager::CloseShop() {
  // If the shop was opened again during the slide down, `isShopOn` is true and a late call must
  // not hide it.
  if (isShopOn) return;
  Show(shopContainer, false);
  economy::ShowPlusButtons(false);
}

// ---- The other games

std::string OpenMiniGame::RecordKey() const {
  // Colour wins when both flags are set: config 3 gives "ColorRecord3", with `isDrum` alone
  // "DrumRecord3", and with neither "Record3".
  if (isColor) return fmt::format("ColorRecord{}", configNum);
  if (isDrum) return fmt::format("DrumRecord{}", configNum);
  return fmt::format("Record{}", configNum);
}

void OpenMiniGame::Start() {
  const int record = Store::GetInt(RecordKey(), 0);
  Show(recordContainer, record > 0);
  if (recordText) recordText->SetText(fmt::format("{}/{}", record, maxCoins));
}

void OpenMiniGame::OnClick() {
  const auto menu = JS_Game::Instance;
  if (!menu) return;
  menu->OpenMiniGame(miniGame);
  Store::SetInt("CurrentConfig", configNum);
  Store::SetInt("IsDrumGame", isDrum ? 1 : 0);
}

void LevelInfo::Start() {
  if (txtDif) txtDif->SetText(trackDif);
  if (txtName) txtName->SetText(trackName);
}

// ---- The tutorial

void Tutorial::Start() {
  // Read before the write below: a store without the key gives 1, so the tutorial is on. The flag
  // then stays true in memory for this visit, although the store already holds 0.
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
  // A delayed screen may still be waiting; unless it is stopped first, it would appear after this
  // close.
  StopRoutine("screen");
  Show(bgFader, false);
  if (currentScreen >= 0 && currentScreen < static_cast<int>(screens.size())) Show(screens[currentScreen], false);
}

void Tutorial::OpenScreen(int index, bool isDelay, float delay) {
  // The current screen closes even if the new index is then refused.
  CloseCurrent();
  if (!isTutorial || index < 0 || index >= static_cast<int>(screens.size())) return;
  // Set before the delay, so a close or a step to the next screen during the wait already counts
  // from this one.
  currentScreen = index;
  if (isDelay) {
    StartRoutine(Show_Cor(index, delay), "screen");
  } else {
    Show(bgFader, true);
    Show(screens[index], true);
  }
}

Routine Tutorial::Show_Cor(int index, float delay) {
  // The index was checked by OpenScreen(), and CloseCurrent() can still cancel the routine by its
  // name during this wait.
  co_await Seconds(delay);
  Show(bgFader, true);
  Show(screens[index], true);
}

void Tutorial::NextScreen(bool isDelay) {
  CloseCurrent();
  if (!isTutorial) return;
  // With five screens, leaving screen 4 ends the tutorial, while leaving screen 1 opens screen 2,
  // after 2.15 seconds if delayed.
  if (currentScreen + 1 >= static_cast<int>(screens.size())) return EndTutorial();
  OpenScreen(currentScreen + 1, isDelay, 2.15f);
}

void Tutorial::EndTutorial() {
  Show(bgFader, false);
  // From here on OpenScreen() and NextScreen() only close what is open.
  isTutorial = false;
  Store::SetInt(kKey, 0);
}

}  // namespace jelly_slice
