#pragma once

#include "economy/optional_parts.hpp"
#include "economy/slot_machine/bsm_core.hpp"
#include "engine/ui/label.hpp"

namespace economy {

// Shows the VIP points wherever it is placed.
class BSM_VIPPointsCounterGlim : public Component {
 public:
  Handle<Label> counterLabel;  // its node's own when absent

  void UpdateCounterValue(int vipCounts) { Write(counterLabel, vipCounts); }

  void OnEnable() override {
    if (!counterLabel) counterLabel = node->Get<Label>();
    BSM_Core::OnVIPPointsChange.Add(this, &BSM_VIPPointsCounterGlim::UpdateCounterValue);
    if (BSM_Core::Instance) UpdateCounterValue(BSM_Core::Instance->vipPoints);
  }
  void OnDisable() override { BSM_Core::OnVIPPointsChange.RemoveAll(this); }
};

}  // namespace economy
