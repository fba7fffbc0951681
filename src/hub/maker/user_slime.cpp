#include "hub/maker/user_slime.hpp"

#include "engine/core/time.hpp"
#include "engine/ui/ui_sprite.hpp"
#include "hub/maker/slime_maker.hpp"
#include "hub/select/yox_select.hpp"
#include "look/hints.hpp"
#include "shell/sound/sound_player.hpp"

namespace hub {
namespace {

constexpr float kDimmedAlpha = 0.45f;

}  // namespace

void UserSlime::SetSlimeSettings(const SlimeRecord& record, int indexPP) {
  slime = record;
  currentIndexPP = indexPP;
  Draw(slime.look, slime.gift == 1, slime.makeMode);
}

void UserSlime::LoadSlime() {
  if (!IsEnabled()) return;
  shell::PlaySound("OpenWindow");
  SlimeMaker& maker = *SlimeMaker::Instance;
  if (maker.currentMakeMode == MakeMode::M0_JustSlime) maker.OpenSlimePreview(slime, currentIndexPP);
}

void BtnMakeNewSlime::Update() {
  timerCheck += Time::Delta();
  if (timerCheck >= timeCheck) CheckIsCanMakeNewSlime();
}

void BtnMakeNewSlime::CheckIsCanMakeNewSlime() {
  timerCheck = 0;
  parentSprite->alpha = SlimeMaker::Instance->IsCanMakeNewSlimes() ? 1 : kDimmedAlpha;
}

void BtnMakeNewSlime::OnClick() {
  if (SlimeMaker::Instance->IsCanMakeNewSlimes()) return YoxSelect::Instance->OpenMaker();
  shell::PlaySound("deny");
  look::Toast(Phrase("maker/full"), look::Icon("jar"));
}

}  // namespace hub
