/*
 * Declares the shop's table, its pin tab and the events that tell drops and pins which item is
 * worn.
 */
#pragma once

#include "engine/core/event.hpp"
#include "minigames/pouring/pouring_shop.hpp"

namespace Zib {

using DropsColorSetEvent = engine::Event<int>;
using PinSkinSelectEvent = engine::Event<int>;

// Pull pin's shop: glasses, water and pins.
class SFG_PP : public pouring::PouringShop {
 public:
  static constexpr const char* kTable = "shops/pull_pin";
  static constexpr const char* kPinsTab = "PinsSkins";

  // Each event carries the item's index, counted from zero.
  static inline DropsColorSetEvent OnDropsColorSet;
  static inline PinSkinSelectEvent OnPinSkinSelect;

 private:
  void Wear(const std::string& type, int index) override;
  void Suspend(bool isSuspended) override;
};

}  // namespace Zib
