#pragma once

#include "engine/core/event.hpp"
#include "engine/render/resources.hpp"
#include "engine/scene/component.hpp"

namespace engine {
class Button;
class UISprite;
}  // namespace engine

namespace shell {

using namespace engine;

// A menu's on/off switch for one stored setting. All of the links are optional.
class SettingSwitch : public Component {
 public:
  bool isOn = true;
  Handle<UISprite> spr;
  Handle<Button> btn;  // its own sprite changes too
  SpritePtr spriteOn, spriteOff;
  Handle<Component> btnSounds;  // enabled while the switch is on
  Event<bool> onShown;          // for looks that are more than a sprite

  // Bind it to the button.
  void OnClick();
  void PublicOnClick() { OnClick(); }

  void OnCreate() override { Read(); }
  // Another menu's switch may have been thrown meanwhile.
  void OnEnable() override { Read(); }

 protected:
  virtual const char* Key() const = 0;
  virtual void TakeEffect() = 0;

 private:
  void Read();
  void Apply();
};

}  // namespace shell
