#pragma once

#include "economy/fwd.hpp"
#include "engine/core/event.hpp"
#include "engine/scene/component.hpp"

namespace economy {

// Tells the badge on the achievements button whether a reward is waiting.
class IndicatorController : public Single<IndicatorController> {
 public:
  using UpdateIndicatorEvent = Event<bool>;

  bool isNeedUpdateIndicators = false;
  bool isHaveAchieve = false;
  UpdateIndicatorEvent OnUpdateIndicator;

  // At once, or after this frame's updates.
  void UpdateIndicators(bool isRightNow);
  bool IsHaveBonuses() const { return false; }

  void LateUpdate() override;
};

class AB_Indicator : public Component {
 public:
  Handle<Node> indicatorIcon;
  bool debug = false;

  void UpdateIndicator(bool isActive);

  void Start() override;
  void OnEnable() override { Refresh(); }
  void OnDisable() override { Refresh(); }

 private:
  void Refresh() const;
};

}  // namespace economy
