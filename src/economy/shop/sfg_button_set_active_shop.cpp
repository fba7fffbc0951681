/*
 * Passes taps on a tab or button, and optionally the scene's start, to the shop singleton; the
 * shop's tab record calls back to swap the sprite.
 */
#include "economy/shop/sfg_button_set_active_shop.hpp"

#include "economy/shop/sfg.hpp"
#include "engine/ui/ui_sprite.hpp"

namespace economy {

void SFG_ButtonSetActiveShop::Start() {
  if (initShopOnStart && SFG::Instance) SFG::Instance->OpenShop(shopType, true);
}

void SFG_ButtonSetActiveShop::OnClick() {
  if (isDoActionOnClick) DoAction();
}

void SFG_ButtonSetActiveShop::DoAction() {
  const auto shop = SFG::Instance;
  if (!shop) return Log::Error("SFG.Instance == null");
  if (type == SFG_ButtonSetActiveShop_BtnType::Close) {
    shop->CloseShop();
  } else {
    shop->OpenShop(shopType, false);
  }
}

void SFG_ButtonSetActiveShop::TabSetActive(bool isOn) {
  // Looked up at the first call and kept, so a node without a sprite just skips the swap.
  if (!spriteUI) spriteUI = node->Get<UISprite>();
  if (spriteUI) spriteUI->sprite = isOn ? spriteOn : spriteOff;
}

}  // namespace economy
