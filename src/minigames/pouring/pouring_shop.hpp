#pragma once

#include "economy/shop/sfg.hpp"

namespace pouring {

// The shop of a pouring game: it dresses the glasses, suspends the attempt while it is open, and does not open during
// a fade or over a win.
class PouringShop : public economy::SFG {
 public:
  static constexpr const char* kGlassTab = "GlassSkin";
  static constexpr const char* kWaterTab = "ColorDrop";

  bool isActiveController = true;  // the game's `isStart`, kept while the shop is open

  void SelectItem(const std::string& type, int index, bool isStartItit) override;
  using SFG::OpenShop;
  void OpenShop(const std::string& type, bool initOnly) override;
  void ShopSetActive(bool active) override;

 protected:
  // An item of any other tab than the glasses'.
  virtual void Wear(const std::string& type, int index) = 0;
  // The shop has opened, or is closing. Changing tabs is neither.
  virtual void Suspend(bool isSuspended) = 0;
};

}  // namespace pouring
