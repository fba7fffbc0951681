#pragma once

#include "engine/scene/component.hpp"

namespace Fluid_Zarn {

using namespace engine;

class Fluid;
class FZR_Presets;
class FZR_Rewarding;
class ShowHideUI;

// Takes the screen over from the hub, and sets the toy up.
class FZR_MainController : public Single<FZR_MainController> {
 public:
  Handle<Fluid> fluid;
  Handle<FZR_Presets> presets;
  Handle<ShowHideUI> showHideUI;
  Handle<FZR_Rewarding> rewarding;

  void ShowIntBanner();

  void OnCreate() override;
};

}  // namespace Fluid_Zarn
