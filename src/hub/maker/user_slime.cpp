/*
 * Runs the cells of the collection. A jar copies what it needs from its record in
 * SetSlimeSettings, and LoadSlime later builds a record from those copies for the maker's preview.
 * The empty jar asks the maker at intervals whether there is room, and shows the answer by its
 * alpha.
 */
#include "hub/maker/user_slime.hpp"

#include "engine/core/time.hpp"
#include "engine/ui/ui_sprite.hpp"
#include "hub/maker/slime_maker.hpp"
#include "hub/select/yox_select.hpp"
#include "shell/sound/sound_player.hpp"

namespace hub {
namespace {

constexpr float kDimmedAlpha = 0.45f;

}  // namespace

void UserSlime::SetSlimeSettings(const SlimeRecord& record, int indexPP) {
  currentTexture = record.look.texture;
  currentColor = record.look.color;
  currentItems = record.look.items;
  currentSettingNum = record.settings;
  currentIndexPP = indexPP;
  currentBigInt = record.bigInt;
  isGift = record.gift;
  UpdateSlimeUI(record.look, isGift == 1, record.makeMode);
}

void UserSlime::LoadSlime() {
  if (!IsEnabled()) return;
  shell::PlaySound("OpenWindow");
  SlimeMaker& maker = *SlimeMaker::Instance;
  // In any other make mode a tap only plays the sound.
  if (maker.currentMakeMode != MakeMode::M0_JustSlime) return;
  const SlimeLook look{currentTexture, currentColor, currentItems};
  maker.OpenSlimePreview({.look = look, .settings = currentSettingNum, .bigInt = currentBigInt, .gift = isGift},
                         currentIndexPP);
}

void BtnMakeNewSlime::Update() {
  timerCheck += Time::Delta();
  if (timerCheck >= timeCheck) CheckIsCanMakeNewSlime();
}

void BtnMakeNewSlime::CheckIsCanMakeNewSlime() {
  // Reset here and not in Update, so a check called from outside also starts a full new interval.
  timerCheck = 0;
  parentSprite->alpha = SlimeMaker::Instance->IsCanMakeNewSlimes() ? 1 : kDimmedAlpha;
}

void BtnMakeNewSlime::OnClick() {
  // Asks again, since the dimming can be up to timeCheck seconds behind.
  if (SlimeMaker::Instance->IsCanMakeNewSlimesOrWarn()) YoxSelect::Instance->OpenMaker();
}

}  // namespace hub
