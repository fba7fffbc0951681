/*
 * Opens and closes the windows, passes the slider's power to the character settings, and swaps
 * characters. A shop choice enters at ChangeGameItem, which loads the character, resets the pose
 * and then sets the settings and the slider to the same power. The windows share the static
 * canMoveModel, which follows the latest ShowWindow call.
 */
#include "toys/ice_stretch_fluid/stretch/screens/stretch_game.hpp"

#include "economy/exchange/plus_currency.hpp"
#include "economy/play_time/time_counter.hpp"
#include "engine/core/log.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/slider.hpp"
#include "shell/ads/ads_manager.hpp"
#include "toys/ice_stretch_fluid/stretch/rig/body_mover.hpp"
#include "toys/ice_stretch_fluid/stretch/rig/character_rig.hpp"
#include "toys/ice_stretch_fluid/stretch/rig/character_selector.hpp"
#include "toys/ice_stretch_fluid/stretch/rig/model_settings_container.hpp"
#include "toys/ice_stretch_fluid/stretch/rig/slime_settings_container.hpp"

namespace Zib {

void StretchGame::OnCreate() {
  // Hiding the windows also puts canMoveModel back to true; the flag is static, so it would
  // otherwise keep its value from an earlier instance.
  for (const Handle<Node>& window : {tutorialContainer, shopContainer, settingsContainer}) ShowWindow(window, false);
  if (stretchSlider) {
    stretchSlider->onChange.Add(this, &StretchGame::OnSliderChange);
  } else {
    Log::Error("Stretch slider not set in Inspector!");
  }
  if (const auto camera = Camera::Main()) camera->node->SetActive(false);
}

void StretchGame::Start() { economy::CountTimeIn(economy::TimeCounterType::InStretch); }

void StretchGame::ShowWindow(Handle<Node> window, bool isShown) {
  if (window) window->SetActive(isShown);
  // Set even when the window's handle is empty.
  canMoveModel = !isShown;
}

void StretchGame::ShowShop() {
  ShowWindow(shopContainer, true);
  economy::ShowPlusButtons(true);
  ShowInterstitial();
}

void StretchGame::CloseShop() {
  ShowWindow(shopContainer, false);
  economy::ShowPlusButtons(false);
}

void StretchGame::ShowSettings() {
  ShowWindow(settingsContainer, true);
  ShowInterstitial();
}

void StretchGame::ShowInterstitial() { shell::AdsManager::ShowInterstitial(false); }

void StretchGame::OnSliderChange() {
  if (stretchSlider) ChangeModelStretchBySlider();
}

void StretchGame::ChangeModelStretchBySlider() { charSettings->SetNewSettings(SliderToPower(stretchSlider->Value())); }

void StretchGame::ChangeGameItem(int modelIndex, float stretchPower) {
  // Loading comes first, because the reset works on the selector's current character.
  characterSelector->LoadCharacterByIndex(modelIndex);
  ResetBodyMover();
  charSettings->SetNewSettings(stretchPower);
  // PowerToSlider undoes SliderToPower: a power of 0.5 puts the slider at 0.04, which reads back
  // as 0.1 + 10 * 0.04 = 0.5.
  stretchSlider->SetValue(PowerToSlider(stretchPower));
}

void StretchGame::ResetBodyMover() {
  // Listeners hear of the reset before the targets and the body have moved back.
  OnModelReset();
  if (characterSelector) characterSelector->SelectedCharacter()->characterRig->ResetTargetPositions();
  if (bodyMover) bodyMover->ResetBodyPos();
}

}  // namespace Zib
