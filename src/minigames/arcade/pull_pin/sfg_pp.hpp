#pragma once

#include "engine/core/event.hpp"
#include "minigames/pouring/pouring_shop.hpp"

namespace Zib {

// Pull pin's shop: "GlassSkin", "ColorDrop" and "PinsSkins".
class SFG_PP : public pouring::PouringShop {
 public:
  static inline engine::Event<int> OnDropsColorSet;
  static inline engine::Event<int> OnPinSkinSelect;

 private:
  void Wear(const std::string& type, int index) override;
  void Suspend(bool isSuspended) override;
};

}  // namespace Zib
