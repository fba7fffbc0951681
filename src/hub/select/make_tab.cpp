/*
 * Shows a maker page together with its tab and starts loading its cells. A click does not switch
 * anything itself but asks through changeTab.
 */
#include "hub/select/make_tab.hpp"

#include "hub/lists/optim_make.hpp"
#include "shell/sound/sound_player.hpp"

namespace hub {

void MakeTab::TabSetActive(bool isOn) {
  Tab::TabSetActive(isOn);
  if (container) container->SetActive(isOn);
  if (isOn && optim_Make) optim_Make->Load([] { OnTabClick(); });
}

void MakeTab::OnClick() {
  changeTab(type, tabIndex);
  shell::PlaySound("TAP");
  // Written after changeTab, so code that runs inside it still reads the previous index.
  openedTabIndex = tabIndex;
}

}  // namespace hub
