/*
 * Builds the coin chest and the crystal chest, buttons that each carry a currency offer with its
 * own index and rest time. Chest lays out the pictures and the timer bar, then attaches the offer
 * and hands it the bar's parts.
 */
#include "economy/economy_scene.hpp"
#include "economy/offers/offer_controls.hpp"
#include "engine/ui/label.hpp"
#include "look/look.hpp"

namespace economy {

namespace {

constexpr float kCoinChestRest = 5 * 60;
constexpr float kCrystalChestRest = 10 * 60;

look::ButtonView Chest(Handle<Node> parent, const std::string& what, CurrencyType currency, offers::Index index,
                       float rest, const char* closed, const char* open) {
  const auto button = look::Button(parent, "chest/" + what, look::White, look::Icon()).Size(kEntrySize.x, kEntrySize.y);
  const auto full = look::Group(button, "full").At(0, 26);
  look::Sunburst(full, 132);
  look::Picture(full, look::Icon(closed), 78).Sway();
  // Shares its place with the full chest, so it starts hidden; ShowByAvailability below receives
  // both.
  const auto emptied = look::Picture(button, look::Icon(open), 70).At(0, 26).Tint(kWhite.WithAlpha(0.6f)).Hidden();
  const auto bar = look::ProgressBar(button, "timer/" + what).Size(156, 48).Value(1).At(0, -27);
  bar.label->fontSize = 25;

  Assemble([&] {
    const Handle<TimeBasedItem> offer = AddCurrencyOffer(button, currency, index, rest);
    // The offer gets the bar's fill and label as its timer, so the bar has to exist by now.
    offer->timeIndicator = bar.fill;
    offer->timerLabel = bar.label;
    ShowByAvailability(offer, full, emptied);
  });
  return button;
}

}  // namespace

look::ButtonView CoinChest(Handle<Node> parent) {
  return Chest(parent, "coins", CurrencyType::Money, offers::kCoinChest, kCoinChestRest, "chest", "chest_open");
}

look::ButtonView CrystalChest(Handle<Node> parent) {
  return Chest(parent, "crystals", CurrencyType::Crystals, offers::kCrystalChest, kCrystalChestRest, "chest_crystal",
               "chest_crystal_open");
}

}  // namespace economy
