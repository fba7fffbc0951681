#include "hub/select/open_bonus_panel.hpp"

#include "engine/ui/scroll_view.hpp"

namespace hub {

void OpenBonusPanel::OnClick() {
  if (!active) onFinished();
  bonusPanel->SetActive(active);
  if (active && uiCenterOnClick) uiCenterOnClick->OnClick();
}

}  // namespace hub
