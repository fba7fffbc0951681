#pragma once

#include "minigames/pouring/pouring_shop.hpp"

namespace half_glass {

// Glasses, water and ink. Nothing can be drawn while it is open.
class SFG_HG : public pouring::PouringShop {
 public:
  static constexpr const char* kTable = "shops/half_glass";
  static constexpr const char* kInkTab = "ColorLine";

  bool isActiveDraw = true;  // the drawer's flag, kept while the shop is open

 private:
  void Wear(const std::string& type, int index) override;
  void Suspend(bool isSuspended) override;
};

}  // namespace half_glass
