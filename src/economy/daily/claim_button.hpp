#pragma once

#include "economy/fwd.hpp"
#include "engine/scene/component.hpp"

namespace Zib {

class DailyRewardsController;

// Takes the calendar's reward of the day. It is grey while there is none.
class ClaimButton : public Component {
 public:
  bool isEnabled = true;
  Handle<Button> buttonCollider;
  Handle<DailyRewardsController> drc;

  void OnClick();
  void EnableButton();
  void DisableButton();

  void Start() override;
};

}  // namespace Zib
