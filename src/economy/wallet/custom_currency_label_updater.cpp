/*
 * Keeps a label on the crystal balance by listening to the wallet's change event between OnEnable
 * and OnDisable. The balance is also read straight from the wallet on enabling and in Start, which
 * looks up missing parts among the children.
 */
#include "economy/wallet/custom_currency_label_updater.hpp"

#include "economy/optional_parts.hpp"
#include "economy/wallet/custom_currency_data.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/ui/label.hpp"

namespace economy {

using Updater = CustomCurrencyLabelUpdater;

void Updater::OnEnable() {
  CustomCurrencyData::OnCustomCurrencyChange.Add(this, [](Updater& self, int value, bool isAddAchievement) {
    self.UpdateCurrencyLabel(value, isAddAchievement);
    self.PlayEffect(value, isAddAchievement);
  });
  // A game may hide the wallets for a while, and pay meanwhile.
  UpdateCurrencyLabel();
}

void Updater::Start() {
  if (!currencyLabel) currencyLabel = node->GetInChildren<Label>();
  if (!scaleTween) {
    scaleTween = node->GetInChildren<TweenScale>();
    // A tween found here stays still until PlayEffect restarts it; one that was assigned
    // beforehand keeps its own state.
    if (scaleTween) scaleTween->SetEnabled(false);
  }
  // The label may have been found just above, too late for the write in OnEnable.
  UpdateCurrencyLabel();
}

void Updater::OnDisable() { CustomCurrencyData::OnCustomCurrencyChange.RemoveAll(this); }

void Updater::UpdateCurrencyLabel(int value, bool) { Write(currencyLabel, value); }

void Updater::UpdateCurrencyLabel() {
  if (const auto wallet = CustomCurrencyData::Instance) Write(currencyLabel, wallet->currentValue);
}

void Updater::PlayEffect(int, bool isAddAchievement) {
  // Changes that do not count for achievements update the number without a pulse.
  if (isAddAchievement && scaleTween) scaleTween->Restart();
}

}  // namespace economy
