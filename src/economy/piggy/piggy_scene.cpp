/*
 * Builds the piggy bank's page and ties it to a controller that lives on another node. The
 * controller is made first, because the builders store their sprites, labels and buttons in its
 * handles for Draw to fill. Clicks go to CollectMoney and UpgradeOfflineContainer, and the
 * controller's events come back to the page as sparkles and flying coins.
 */
#include "economy/piggy/piggy_scene.hpp"

#include "economy/bonuses/page_parts.hpp"
#include "economy/offers/offer_controls.hpp"
#include "economy/piggy/offline_cash_controller.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/ui/button.hpp"

namespace economy {

namespace {

using look::Icon;
using Zib::OfflineCashController;

void AddPig(Handle<Node> page, Handle<OfflineCashController> bank) {
  const auto place = look::Group(page, "pig").At(0, 180);
  const auto shine = look::Sunburst(place, 660);
  look::Twinkles(shine, 260);
  ShowWhile(shine, [bank] { return bank->currentMoney > 0; });
  look::Shape(place, "glow", {520, 90}, look::kInk.WithAlpha(0.3f)).At(0, -208);

  // Draw swaps between these two sprites. The picture starts with the empty pig, which agrees with
  // a currentMoney of 0 before loading.
  bank->pigActiveSprite = Icon("bonuses/pig_full").sprite;
  bank->pigInactiveSprite = Icon("bonuses/pig_empty").sprite;
  const auto pig = look::Picture(place, bank->pigInactiveSprite, 500).Named("piggy/pig");
  bank->pig2DSprite = pig.sprite;
  // The pig is a second way to collect. It stays pressable when the bank is empty, and
  // CollectMoney then returns without doing anything.
  look::MakePressable(pig)->onClick.Add(bank, &OfflineCashController::CollectMoney);
  look::SetClickSound(pig, "oink");

  const auto sparkles = look::Sparkles(place).Scale(2).particles;
  // The handlers run long after this function has returned, so the particles are captured by
  // value.
  const auto cheer = [sparkles](Node& self) {
    Bounce(&self);
    sparkles->Play();
  };
  bank->onCollected.Add(place.node, cheer);
  // Coins fly from the pig's place whichever control was tapped.
  bank->onCollected.Add(place.node, [](Node& self) { FlyFrom(&self, CurrencyType::Money); });
  bank->onUpgraded.Add(place.node, cheer);
}

void AddUpgradeCard(Handle<Node> page, Handle<OfflineCashController> bank) {
  const auto card = look::Card(page, {660, 130}).At(0, -396);
  look::Picture(card, Icon("hourglass"), 80).At(-268, 0);
  look::Label(card, Phrase("select/bonuses/capacity"), look::Style::Caption).Left().Size(270, 0).OneLine().At(-214, 28);
  bank->hoursLabel = look::Label(card, {}, look::Style::Title).Named("piggy/hours").Left().At(-214, -18).label;

  // The "0" stands only until the first Draw writes upgradePrice.
  const auto upgrade = look::Button(card, "piggy/upgrade", look::Amber, Icon("coin"), "0").Size(230, 96).At(196, -2);
  look::Badge(upgrade, look::Green, Phrase("select/bonuses/one_more_hour")).Size(104, 50).At(-98, 44).Turn(6);
  bank->upgradePriceLabel = upgrade.label;
  // Draw hides this node at the highest level. The tick below has the opposite condition and shows
  // near the same place, so with the default maximum of 10 the change comes at level 10.
  bank->upgradeButton = upgrade.OnClick(bank, &OfflineCashController::UpgradeOfflineContainer);
  ShowWhile(look::Picture(card, Icon("done"), 84).At(260, 0),
            [bank] { return bank->currentUpgradeLvl >= bank->maxUpgradeLvl; });
}

}  // namespace

Handle<OfflineCashController> AddPiggyBank(Handle<Node> page, Handle<Node> keeper) {
  // The page can be hidden, and a controller on it could then miss the game going to the
  // background; hence the separate keeper.
  const auto bank = keeper->Add<OfflineCashController>();
  AddPig(page, bank);
  PageTitle(page, Phrase("select/bonuses/piggy"), look::Green);

  const auto bar = look::ProgressBar(page, "piggy/money", look::Amber).Size(520, 58).At(16, -94);
  look::Picture(bar, Icon("coins"), 96).At(-268, 4);
  bank->moneySlider = bar.fill;
  bank->moneyLabel = bar.label;
  // The rate is read once, here, so a later change of moneyPerHour would not reach this label.
  look::Label(page, Phrase("select/bonuses/piggy_rate", bank->moneyPerHour)).Font(25).OneLine().At(0, -158);

  const auto take = look::Button(page, "piggy/take", look::Green, Icon("coin"), Phrase("common/claim"));
  // Draw turns this button off through takeButton while there is nothing to collect.
  bank->takeButton = take.Size(400, 112).At(0, -252).OnClick(bank, &OfflineCashController::CollectMoney).button;
  AddUpgradeCard(page, bank);
  return bank;
}

}  // namespace economy
