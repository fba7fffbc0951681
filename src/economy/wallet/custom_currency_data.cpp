/*
 * Keeps the crystal balance in memory and in the store, and announces its changes. Both add
 * methods share one path, which clamps the sum, saves it, notifies listeners, counts achievement
 * progress and picks a sound. Loading can send a one-time start grant down the same path.
 */
#include "economy/wallet/custom_currency_data.hpp"

#include <utility>

#include "economy/achievements/achieve_manager.hpp"
#include "economy/wallet/balance.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/scene/node.hpp"
#include "engine/store/store.hpp"

namespace Zib {

using economy::TypeAchive;

void CustomCurrencyData::OnCreate() {
  if (!Settle()) return;
  aSource = node->Add<AudioSource>();
  currentValue = Store::GetInt(currentValuePrefKey);
  if (useStartValue && !Store::Has(startValueEarnPrefKey)) {
    AddCustomCurrency(startValue, true);
    // Written after the grant, so the grant itself is saved but passes without event, achievement
    // progress or sound. The key also keeps it from being repeated.
    Store::SetInt(startValueEarnPrefKey, 1);
  }
}

void CustomCurrencyData::AddCustomCurrency(int value, bool isAddAchievement) {
  AddCustomCurrency_ButAnotherSound(getCCSound, value, isAddAchievement);
}

void CustomCurrencyData::AddCustomCurrency_ButAnotherSound(const AudioClipPtr& clip, int value, bool isAddAchievement) {
  currentValue = economy::AddToBalance(currentValue, value);
  SaveCurrency();
  if (!Store::Has(startValueEarnPrefKey)) return;
  OnCustomCurrencyChange(currentValue, isAddAchievement);
  if (value >= 1 && isAddAchievement) {
    economy::AddProgress(TypeAchive::CollectCrystal, value);
    economy::AddProgress(TypeAchive::Daily_CollectCrystal, value);
  }
  // A change of zero counts as a gain here and plays the given clip.
  PlaySound(value < 0 ? spentCCSound : clip);
}

void CustomCurrencyData::SaveCurrency() const {
  Store::SetInt(currentValuePrefKey, currentValue);
  Store::Flush();
}

void CustomCurrencyData::PlaySound(const AudioClipPtr& clip) {
  if (clip && aSource) aSource->PlayOneShot(clip);
}

}  // namespace Zib
