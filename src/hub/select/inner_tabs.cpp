/*
 * Switches the inner tabs of a mode so that at most one is on, and stores the index of the open
 * one under a key made from the group's name. Init reopens the stored tab, and a tap on a tab's
 * button goes through YoxSelect.
 */
#include "hub/select/inner_tabs.hpp"

#include "engine/render/material.hpp"
#include "engine/store/store.hpp"
#include "engine/ui/ui_sprite.hpp"
#include "hub/lists/optim_par.hpp"
#include "hub/select/yox_select.hpp"
#include "shell/stored.hpp"

namespace hub {
namespace {

std::string LastIndexKey(const InnerTabs& tabs) { return "InnerTab_" + tabs.name + "_lastIndex"; }

}  // namespace

void InnerTab::TabSetActive(bool isActive) {
  isTabActive = isActive;
  for (const Handle<Node>& part : tabScenodes) part->SetActive(isActive);
  if (isActive && optimSelectInfo) optimSelectInfo->LoadCor();
  // A tab without a sprite skips its on and off animations too.
  if (!ui2dSpriteTab) return;
  ui2dSpriteTab->sprite = isActive ? spriteOn : spriteOff;
  if (animationOn) animationOn->SetActive(isActive);
  if (animationOff) animationOff->SetActive(!isActive);
}

MaterialPtr InnerTab::Material(int number) const {
  return LoadMaterial(resourceSpritesPath + materialsName.at(number));
}

void InnerTabs::Init() {
  isInit = true;
  // isInit stays set for an empty list, and the return keeps innerTab[0] below from being read.
  if (innerTab.empty()) return;
  const int last = shell::StoredIndex(LastIndexKey(*this), innerTab.size());
  OpenInnerTab(innerTab[last].optimSelectInfo ? last : 0);
}

void InnerTabs::OpenInnerTab(int tabIndex) {
  // All tabs go off and their routines stop before the index is checked, so an index outside the
  // list leaves the stored one as it was.
  for (InnerTab& tab : innerTab) {
    tab.TabSetActive(false);
    if (tab.optimSelectInfo) tab.optimSelectInfo->StopAllRoutines();
  }
  if (tabIndex < 0 || tabIndex >= std::ssize(innerTab)) return;
  innerTab[tabIndex].TabSetActive(true);
  Store::SetInt(LastIndexKey(*this), tabIndex);
}

void BtnInnerTab::OnClick() { YoxSelect::Instance->OpenTab(mode, tabIndex); }

}  // namespace hub
