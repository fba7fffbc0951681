#include "hub/select/inner_tabs.hpp"

#include "engine/store/store.hpp"
#include "engine/ui/ui_sprite.hpp"
#include "hub/lists/optim_par.hpp"
#include "hub/select/yox_select.hpp"

namespace hub {
namespace {

std::string LastIndexKey(const InnerTabs& tabs) { return "InnerTab_" + tabs.name + "_lastIndex"; }

bool Holds(const InnerTabs& tabs, int index) { return index >= 0 && index < std::ssize(tabs.innerTab); }

}  // namespace

void InnerTab::TabSetActive(bool isActive) {
  isTabActive = isActive;
  for (const Handle<Node>& part : tabScenodes) part->SetActive(isActive);
  if (isActive && optimSelectInfo) optimSelectInfo->LoadCor();
  if (!ui2dSpriteTab) return;
  ui2dSpriteTab->sprite = isActive ? spriteOn : spriteOff;
  if (animationOn) animationOn->SetActive(isActive);
  if (animationOff) animationOff->SetActive(!isActive);
}

void InnerTabs::Init() {
  isInit = true;
  if (innerTab.empty()) return;
  const int last = Store::GetInt(LastIndexKey(*this));
  OpenInnerTab(Holds(*this, last) && innerTab[last].optimSelectInfo ? last : 0);
}

void InnerTabs::OpenInnerTab(int tabIndex) {
  for (InnerTab& tab : innerTab) {
    tab.TabSetActive(false);
    if (tab.optimSelectInfo) tab.optimSelectInfo->StopAllRoutines();
  }
  if (!Holds(*this, tabIndex)) return;
  innerTab[tabIndex].TabSetActive(true);
  Store::SetInt(LastIndexKey(*this), tabIndex);
}

void BtnInnerTab::OnClick() { YoxSelect::Instance->OpenTab(mode, tabIndex); }

}  // namespace hub
