/*
 * Builds the overlay, price plate, video plate, VIP mark and popup of a lock and wires them to its
 * fields and events. Both the overlay and the popup take the control's size and start hidden; the
 * lock's initialisation decides which of them shows.
 */
#include "economy/locks/lock_plate.hpp"

#include "look/look.hpp"

namespace economy {

namespace {

constexpr float kFullSize = 220;  // a smaller control gets smaller marks

void Celebrate(LockItem& lock) {
  const Handle<Node> control = lock.node->Parent();
  look::PlaySound("unlock");
  // The sound plays either way, the sparkles only for a control that is active in the scene.
  if (control->IsActiveInScene()) look::Sparkles(control).PlayOnceAt(control->Position());
}

}  // namespace

void DressLock(CustomCurrencyLI& lock, Handle<Node> control) {
  const Vec2 size = control->Get<Widget>()->size;
  // The shorter side sets the scale: for a square of 110, half of kFullSize, marks is 0.725 and
  // the plate sits at y = -55 + 30.45 = -24.55.
  const float marks = Lerp(0.45f, 1, std::min(size.x, size.y) / kFullSize);
  const Vec2 platePosition{0, -size.y / 2 + 42 * marks};

  const auto overlay = look::Group(lock.node, "cc_LockUI").Hidden();
  overlay->Add<Widget>()->size = size;
  const auto button = look::MakePressable(overlay);
  look::SetClickSound(overlay, {});
  button->onClick.Add(Handle<LockItem>(&lock), &LockItem::ShowLockDialog);

  // These names, with cc_LockUI above, form the path that FindCurrencyIcon walks when currencyIcon
  // is unset.
  const auto price =
      look::LockPlate(overlay, look::Lock::Coins).Named("cc_CurrencyContainer").At(platePosition).Scale(marks);
  price.icon->node->name = "cc_CurrencyIcon";
  const auto videos = look::LockPlate(overlay, look::Lock::Video).Size(116, 58).At(platePosition).Scale(marks);

  lock.localLockUI = overlay;
  lock.cellPicture = control->Child(0)->Get<UISprite>();  // a cell's picture, or a button's icon
  lock.priceLabel = price.label;
  lock.currencyIcon = price.icon;
  lock.currentCountAdsLabelUI = videos.label;
  lock.vipIcon = look::LockPlate(lock.node, look::Lock::Vip).Size(132, 58).At(platePosition).Scale(marks).Hidden();
  lock.poppupButton = look::Group(lock.node, "popup").Hidden();
  lock.poppupButton->Add<Widget>()->size = size;
  look::MakePressable(lock.poppupButton)->onClick.Add(&lock, &CustomCurrencyLI::ShowLockText);
  // Runs after each InitLockItem, so a Configure that changes the currency also changes the plate.
  lock.onInitialized.Add(&lock, [](CustomCurrencyLI& self) {
    const auto sign = self.priceLabel->node->Parent()->Get<look::LockSign>();
    sign->Show(self.currencyType == CurrencyType::Money ? look::Lock::Coins : look::Lock::Crystals);
  });
  lock.onUnlockLocal.Add(&lock, &Celebrate);
}

}  // namespace economy
