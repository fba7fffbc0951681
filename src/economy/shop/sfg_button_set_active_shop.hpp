#pragma once

#include <string>

#include "economy/fwd.hpp"
#include "engine/scene/component.hpp"

namespace economy {

// A shop's tab, or a button that opens or closes the shop.
class SFG_ButtonSetActiveShop : public Component {
 public:
  enum class SFG_ButtonSetActiveShop_BtnType { Open, Close };

  std::string shopType;
  SFG_ButtonSetActiveShop_BtnType type = SFG_ButtonSetActiveShop_BtnType::Open;
  bool isDoActionOnClick = true;
  bool isTab = false;
  Handle<UISprite> spriteUI;  // found on the node when not set
  SpritePtr spriteOn;
  SpritePtr spriteOff;
  bool initShopOnStart = false;

  void OnClick();
  void DoAction();
  void TabSetActive(bool isOn);

  void Start() override;
};

}  // namespace economy
