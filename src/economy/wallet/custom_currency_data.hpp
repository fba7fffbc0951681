#pragma once

#include <string>

#include "economy/fwd.hpp"
#include "engine/core/event.hpp"
#include "shell/bases/persistent.hpp"

namespace Zib {

// The crystal wallet.
class CustomCurrencyData : public shell::Persistent<CustomCurrencyData> {
 public:
  // Raised with the new total, after the change, and whether it counts for the achievements.
  using CustomCurrencyChangeEvent = Event<int, bool>;
  static inline CustomCurrencyChangeEvent OnCustomCurrencyChange;

  // Until the start value has been granted every change is silent, so a wallet needs this on to show anything.
  bool useStartValue = false;
  int startValue = 0;
  std::string startValueEarnPrefKey = "StartValueEarn";
  int defaultVideoRewardAmount = 30;
  int videoRewardAmount = 100;  // each offer sets it before its dialog
  AudioClipPtr getCCSound;
  AudioClipPtr spentCCSound;
  AudioClipPtr openWindowSound;
  Handle<AudioSource> aSource;
  int currentValue = 0;
  std::string currentValuePrefKey = "CustomCurrencyValue";

  // A negative value spends. There is no floor.
  void AddCustomCurrency(int value, bool isAddAchievement);
  void AddCustomCurrency_ButAnotherSound(const AudioClipPtr& clip, int value, bool isAddAchievement);
  void SaveCurrency() const;
  void GetVideoReward() { AddCustomCurrency(videoRewardAmount, true); }
  void SetDefaultRewardValue() { videoRewardAmount = defaultVideoRewardAmount; }
  void PlayOpenWindowSound() { PlaySound(openWindowSound); }
  void PlaySound(const AudioClipPtr& clip);

  void OnCreate() override;
};

}  // namespace Zib

namespace economy {
using Zib::CustomCurrencyData;
}
