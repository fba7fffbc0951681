#pragma once

#include <vector>

#include "economy/shop/sfg.hpp"

namespace flipper {

// The hub's shop of the game's balls. The board stands still under it, and a choice closes it.
class SFG_TW : public economy::SFG {
 public:
  std::vector<engine::Handle<engine::Node>> objectsForSetActive;  // hidden while it is open

  void SelectItem(const std::string& type, int index, bool isStartItit) override;
  void ShopSetActive(bool active) override;
  void SetActiveObjects(bool isActive);
};

inline constexpr const char* kShopTable = "shops/flipper";

}  // namespace flipper
