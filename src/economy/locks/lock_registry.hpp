#pragma once

#include <string>
#include <vector>

#include "economy/fwd.hpp"
#include "engine/core/handle.hpp"

namespace economy {

class LockItem;

struct ListItem {
  Handle<LockItem> lockItem;
  float multiplier = 0;
  int price = 0;
  bool useMultiplier = true;
};

// One category of the wallet's registry. The order of categories and items is part of the saved data.
struct ListOfList {
  std::string name;
  std::vector<ListItem> listItems;
};

}  // namespace economy
