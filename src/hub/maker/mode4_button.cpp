/*
 * Sends a press on a maker's cell one of two ways: to the SlimeMaker, which changes the slime and
 * starts the progress, or, while textures can be changed in the settings, to the relief of the
 * slime in play. A picked relief is announced through a static event, and the cells that listen
 * move the mark.
 */
#include "hub/maker/mode4_button.hpp"

#include "economy/badges/lia_indicators.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "hub/maker/slime_maker.hpp"
#include "hub/play/yox_game.hpp"
#include "hub/select/make_tab.hpp"
#include "hub/select/yox_select.hpp"

namespace hub {

void Mode4_Button::Fill(const OptimItemInfo_Make& record, bool isFirst) {
  type = record.type;
  NUM = record.NUM;
  settingsNum = record.settingsNum;
  isVip = record.typeLock == economy::TypeOfLock::VIP;
  firstElement = isFirst;
  activeObject->SetActive(useActiveObject && firstElement);
}

void Mode4_Button::OnEnable() {
  // The flag has to be set before a cell is enabled, or the cell won't hear of picks. `OnDisable`
  // unsubscribes regardless, as the flag may have changed since.
  if (!useActiveObject) return;
  OnPickTexture.Add(this, &Mode4_Button::PickTexture);
  MakeTab::OnTabClick.Add(this, &Mode4_Button::UpdateActiveObject);
}

void Mode4_Button::OnDisable() {
  OnPickTexture.RemoveAll(this);
  MakeTab::OnTabClick.RemoveAll(this);
}

void Mode4_Button::OnClick() {
  if (YoxSelect::Instance->isCanChangeTextureInSettings) return PickRelief();
  PickForMaker();
  if (indicator) indicator->Clear();
}

void Mode4_Button::PickForMaker() {
  SlimeMaker& maker = *SlimeMaker::Instance;
  switch (type) {
    case Mode4_TypeBtn::Texture:
      maker.ChangeTexture(NUM);
      maker.ChangePreset(settingsNum);
      maker.yoxGame->slimeObj->SetActive(true);
      maker.finger->SetActive(true);
      break;
    case Mode4_TypeBtn::Color: maker.ChangeColor(NUM); break;
    case Mode4_TypeBtn::Item_2d: maker.ChangeItems(NUM, true, isVip); break;
    case Mode4_TypeBtn::Item_3d: maker.ChangeItems(NUM, false, false); break;
  }
  maker.StartProgress();
}

void Mode4_Button::PickRelief() {
  YoxGame& game = *YoxGame::Instance;
  Material& material = *game.slimeRenderer->OwnMaterial();
  material.EnableKeyword("_NORMALMAP");
  material.SetTexture("_BumpMap", YoxSelect::Instance->GetMaterialLizunWhiteMode4(NUM)->GetTexture("_NormalMap"));
  // Raised before the settings close, since a cell that has been disabled no longer listens.
  OnPickTexture(NUM);
  game.CloseSettings();
}

void Mode4_Button::PickTexture(int pickedNum) {
  activeObject->SetActive(pickedNum == NUM);
  // Kept for `UpdateActiveObject`, which restores the mark at a tab click.
  if (pickedNum == NUM) lastPickedIndex = NUM;
}

}  // namespace hub
