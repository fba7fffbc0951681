/*
 * Sets the toy up as its controller is created: the hub makes way, then the stored preset goes
 * into the fluid.
 */
#include "toys/ice_stretch_fluid/fluid/fzr_main_controller.hpp"

#include "economy/play_time/time_counter.hpp"
#include "engine/scene/scenes.hpp"
#include "engine/tween/tweens.hpp"
#include "hub/select/make_way.hpp"
#include "shell/ads/ads_manager.hpp"
#include "toys/ice_stretch_fluid/fluid/fzr_presets.hpp"
#include "toys/ice_stretch_fluid/fluid/show_hide_ui.hpp"

namespace Fluid_Zarn {

void FZR_MainController::OnCreate() {
  hub::MakeWayForGame();
  presets->InitFluid();
  // ShowHideUI::Start picks its slides from this list, so it has to be filled before that runs.
  showHideUI->tweenPositions = Scenes::FindAll<TweenPosition>();
  economy::CountTimeIn(economy::TimeCounterType::InFluids);
}

void FZR_MainController::ShowIntBanner() { shell::AdsManager::ShowInterstitial(false); }

}  // namespace Fluid_Zarn
