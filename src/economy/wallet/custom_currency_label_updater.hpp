#pragma once

#include "economy/fwd.hpp"
#include "engine/scene/component.hpp"

namespace economy {

// The crystal label, which pulses when the balance changes.
class CustomCurrencyLabelUpdater : public Single<CustomCurrencyLabelUpdater> {
 public:
  Handle<Label> currencyLabel;    // found among the children when not set
  Handle<TweenScale> scaleTween;  // likewise

  void UpdateCurrencyLabel(int value, bool isAddAchievement);
  void UpdateCurrencyLabel();
  void PlayEffect(int value, bool isAddAchievement);

  void OnEnable() override;
  void Start() override;
  void OnDisable() override;
};

}  // namespace economy
