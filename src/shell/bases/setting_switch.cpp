/*
 * Flips or loads a stored on/off setting, then lets Apply put it into effect, redraw the pictures
 * and notify through onShown.
 */
#include "shell/bases/setting_switch.hpp"

#include "engine/store/store.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/ui_sprite.hpp"
#include "shell/stored.hpp"

namespace shell {

void SettingSwitch::OnClick() {
  isOn = !isOn;
  Store::SetInt(Key(), isOn);
  Apply();
}

void SettingSwitch::Read() {
  isOn = StoredSwitch(Key());
  Apply();
}

void SettingSwitch::Apply() {
  TakeEffect();
  // Without a button the second entry is null and is skipped.
  for (const auto& picture : {spr, btn ? btn->node->Get<UISprite>() : nullptr}) {
    if (picture) picture->sprite = isOn ? spriteOn : spriteOff;
  }
  if (btnSounds) btnSounds->SetEnabled(isOn);
  onShown(isOn);
}

}  // namespace shell
