/*
 * Connects the bonus panel to a hub screen, and builds a test screen around the same panel.
 * AddBonuses gives the open and the close button an OpenBonusPanel each, and while the panel is
 * enabled HideCovered keeps the screen beneath it transparent. BuildBonusLab calls it with a
 * screen of its own and then switches on debug aids in the calendar and the slot machine.
 */
#include "hub/select/bonus_entry_scene.hpp"

#include "economy/bonuses/bonuses_scene.hpp"
#include "economy/daily/daily_rewards_controller.hpp"
#include "economy/economy_scene.hpp"
#include "economy/slot_machine/bsm_core.hpp"
#include "economy/slot_machine/bsm_free_roll_button.hpp"
#include "engine/ui/panel.hpp"
#include "hub/select/open_bonus_panel.hpp"
#include "look/labels.hpp"
#include "look/screen.hpp"

namespace hub {

using economy::BSM_Core;
using Zib::DailyRewardsController;

namespace {

// The panel hides the whole screen under it, so drawing that screen would only double the cost of a frame.
class HideCovered : public Component {
 public:
  // OnEnable uses this unchecked, so it has to be set before the panel is shown.
  Handle<Panel> covered;

  void OnEnable() override { covered->alpha = 0; }
  void OnDisable() override {
    if (covered) covered->alpha = 1;
  }
};

}  // namespace

Handle<Node> AddBonuses(Handle<Node> screen, Handle<Node> entries) {
  // The panel goes under the root and not under the screen, whose alpha drops to 0 while the panel
  // is open.
  const economy::BonusPanel bonuses = economy::AddBonusPanel(screen->Root(), entries);
  const auto bind = [&](const look::ButtonView& button, bool opens) {
    const auto opener = button->Add<OpenBonusPanel>();
    opener->bonusPanel = bonuses.panel;
    opener->active = opens;
    button.OnClick(opener, &OpenBonusPanel::OnClick);
    return opener;
  };
  bind(bonuses.openButton, true)->uiCenterOnClick = bonuses.calendarTab;
  // It closes with a sound of its own, or is refused with another.
  bind(bonuses.closeButton.Sound(""), false)
      ->onFinished.Add(bonuses.panel->GetInChildren<DailyRewardsController>(Inactive::Include),
                       &DailyRewardsController::CloseRewardsWindow);
  bonuses.panel->Add<HideCovered>()->covered = screen->GetOrAdd<Panel>();
  return bonuses.panel;
}

void BuildBonusLab(Handle<Node> root) {
  economy::AddEconomy(root);
  const auto screen = look::Screen(root, "lab", look::Layer::Hub);
  look::Background(screen);
  const Handle<Node> panel = AddBonuses(screen, screen);

  const auto calendar = panel->GetInChildren<DailyRewardsController>(Inactive::Include);
  calendar->debug = true;
  calendar->debugCoundownLabel = look::Label(calendar->dailyRewardContainer, {}).At(290, -352).label;
  const auto machine = panel->GetInChildren<BSM_Core>(Inactive::Include);
  machine->freeRollButton->customTime = machine->freeRollButton->syncInitWithDailyRewards = true;
  // The button sits under the machine's own node, so it shows and hides with it.
  const auto grant = look::Button(machine->node, "lab/vip", look::Amber, look::Icon("vip")).At(-300, 470);
  grant.OnClick(machine, &BSM_Core::DebugAddVipPoints);
}

}  // namespace hub
