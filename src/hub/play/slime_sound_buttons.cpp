/*
 * A click hands the button's number to the game, while a press loops its clip through the sound
 * player until the release. Without a sound player, press and release do nothing.
 */
#include "hub/play/slime_sound_buttons.hpp"

#include "hub/play/yox_game.hpp"
#include "hub/select/tab.hpp"
#include "shell/sound/sound_player.hpp"

namespace hub {

void BtnSlimeSound::OnClick() { YoxGame::Instance->ChangeSlimeSound(NUM); }

void BtnSlimeSound::SetActiveSoundIcon(bool isActive) { node->Get<Tab>()->TabSetActive(isActive); }

void Menu_SlimeSound::Touch() {
  if (const auto player = shell::SoundPlayer::Instance) player->PlayLoopSound(slimeSound, 0, "");
}

void Menu_SlimeSound::DontTuch() {
  if (const auto player = shell::SoundPlayer::Instance) player->StopLoopSound("");
}

}  // namespace hub
