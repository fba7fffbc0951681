/*
 * Passes presses in the two gift windows on to SlimeGiftController and keeps the mark on the
 * current choice. A press first tells the enabled buttons, through the static event OnItemSelect,
 * to drop the mark of that type, then sets its own and calls the controller. SlimeGift_SelectColor
 * calls the controller directly, without event or mark, and needs SlimeGiftRes to exist when it
 * starts.
 */
#include "hub/gifts/gift_windows.hpp"

#include "engine/tween/tint.hpp"
#include "hub/gifts/slime_gift_controller.hpp"
#include "hub/gifts/slime_gift_res.hpp"

namespace hub {

void SlimeGift_BtnItem::OnEnable() {
  OnItemSelect.Add(this, &SlimeGift_BtnItem::UpdateIndicator);
  Init();
}

void SlimeGift_BtnItem::Init() {
  // OnEnable comes here each time a step is shown, but the first choice is marked just once, so
  // going back keeps the player's pick. Without a controller isInit stays false, and the next
  // enabling tries again.
  if (isInit || !SlimeGiftController::Instance) return;
  isInit = true;
  ShowIndicator(index == 0);
}

void SlimeGift_BtnItem::UpdateIndicator(SlimeGift_ButtonType selectedType) {
  if (selectedType == btnType) ShowIndicator(false);
}

void SlimeGift_BtnItem::ShowIndicator(bool isShown) {
  if (activeIndicator) activeIndicator->SetActive(isShown);
}

void SlimeGift_BtnItem::OnClick() {
  const auto gifts = SlimeGiftController::Instance;
  if (!gifts) return Log::Error("sgc == null");
  // The event reaches this button too, so its own mark has to be set afterwards.
  OnItemSelect(btnType);
  ShowIndicator(true);
  using enum SlimeGift_ButtonType;
  switch (btnType) {
    case BoxItem: gifts->SelectBox(index); break;
    case BowItem: gifts->SelectRibbon(index); break;
    case ColorBoxItem: gifts->SelectColorBox(index); break;
    case ColorRibbonItem: gifts->SelectColorRibbon(index); break;
    // These three return at once, which skips the pick sound below.
    case ApplyItem: return gifts->ApplyItem();
    case GenerateGiftURL: return gifts->GenerateAndShareURL();
    case GetGift: return gifts->GetGift();
  }
  gifts->PlaySound(btnType == BoxItem || btnType == BowItem ? gifts->pickItemSound : gifts->pickColorSound);
}

void SlimeGift_SelectColor::Init() {
  const SlimeGiftRes& res = *SlimeGiftRes::Instance;
  color = itemToColor == SlimeGift_ItemType::Box ? res.GetColorBox(index) : res.GetColorRibbon(index);
  SetTint(node, color);
}

void SlimeGift_SelectColor::OnClick() {
  SlimeGiftController& gifts = *SlimeGiftController::Instance;
  itemToColor == SlimeGift_ItemType::Box ? gifts.SelectColorBox(index) : gifts.SelectColorRibbon(index);
}

}  // namespace hub
