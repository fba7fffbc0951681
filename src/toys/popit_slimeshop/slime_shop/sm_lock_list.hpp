#pragma once

#include <string>
#include <vector>

#include "engine/core/random.hpp"

namespace SlimeMaker_Zr {

using namespace engine;

// Which entries of one list (the forms, the colours or the items) may appear in orders. Entry 0 is always open, so a
// list is never empty of open entries, whatever its stored key says.
class SM_LockList {
 public:
  std::string listName;
  int firstCountUnlocked = 1;  // entries below it start open
  int countItems = 0;

  // "SM_LockList_{name}_isLocked_{index}", 1 for locked.
  std::string Key(int index) const;
  bool Get_IsLocked(int index) const;
  void Set_IsLocked(int index, bool isLocked) const;
  bool IsHaveLocked() const;
  std::vector<int> GetAllUnlockedItems() const;  // ascending
  std::vector<int> GetAllLockedItems() const;    // ascending
  // Callers ask only when an entry of that kind exists.
  int GetRandomUnlockedIndex(RandomSource& random) const;
  int GetRandomLockedIndex(RandomSource& random) const;
};

}  // namespace SlimeMaker_Zr
