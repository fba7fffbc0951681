#pragma once

#include "engine/scene/component.hpp"

namespace economy {

// What an offer of a bonus type gives: a component on the offer's own node, such as the hub's bonus star.
class OfferedBonus : public engine::Component {
 public:
  virtual void ActivateBonus() = 0;
  virtual void BonusSetActive(bool isActive) = 0;
};

}  // namespace economy
