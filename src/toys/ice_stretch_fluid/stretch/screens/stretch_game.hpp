/*
 * Joins the windows, the slider and the shop's choice to the character rig. The scene's builder
 * fills the handles, and the shop reaches the instance through Single. The slider and the power
 * are linked by a pair of inverse conversions, which must change together.
 */
#pragma once

#include "engine/core/event.hpp"
#include "toys/ice_stretch_fluid/stretch/rig/fwd.hpp"

namespace engine {
class Slider;
}

namespace VudurizavOzivuz::Containers {
class SlimeSettingsContainer;
}

namespace Zib {

using namespace engine;

// The windows and the slider around the stretch character.
class StretchGame : public Single<StretchGame> {
 public:
  static inline bool canMoveModel = true;  // false while a window is open
  // Static, so a listener can register without holding the game's instance.
  static inline Event<> OnModelReset;

  Handle<Node> tutorialContainer, shopContainer, settingsContainer;
  Handle<Slider> stretchSlider;
  Handle<VudurizavOzivuz::CharacterSelector> characterSelector;
  Handle<VudurizavOzivuz::BodyMover> bodyMover;
  Handle<VudurizavOzivuz::SlimeSettingsContainer> charSettings;
  float minimumStretchPower = 0.1f;
  float maximumStretchPower = 10;

  void ShowShop();
  void CloseShop();
  void ShowTutorial() { ShowWindow(tutorialContainer, true); }
  void CloseTutorial() { ShowWindow(tutorialContainer, false); }
  void ShowSettings();
  void CloseSettings() { ShowWindow(settingsContainer, false); }
  void ShowInterstitial();

  void OnSliderChange();
  void ChangeModelStretchBySlider();
  // With the defaults, a slider at 0 gives 0.1 and one at 0.5 gives 0.1 + 10 * 0.5 = 5.1.
  float SliderToPower(float value) const { return minimumStretchPower + maximumStretchPower * value; }
  float PowerToSlider(float power) const { return (power - minimumStretchPower) / maximumStretchPower; }

  // Expects characterSelector, charSettings and stretchSlider to be set; it uses them unchecked.
  void ChangeGameItem(int modelIndex, float stretchPower);
  // Head, limbs and body go back to where they began.
  void ResetBodyMover();

  void OnCreate() override;
  void Start() override;

 private:
  static void ShowWindow(Handle<Node> window, bool isShown);
};

}  // namespace Zib
