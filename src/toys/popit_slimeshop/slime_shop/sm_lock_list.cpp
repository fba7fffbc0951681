/*
 * Keeps each entry's lock as an integer in the store and builds the lists of open and locked
 * entries by reading every entry anew.
 */
#include "toys/popit_slimeshop/slime_shop/sm_lock_list.hpp"

#include "engine/store/store.hpp"

namespace SlimeMaker_Zr {

std::string SM_LockList::Key(int index) const { return fmt::format("SM_LockList_{}_isLocked_{}", listName, index); }

bool SM_LockList::Get_IsLocked(int index) const {
  if (index == 0) return false;
  // With firstCountUnlocked at 3 and nothing stored, entries 1 and 2 are open and 3 onwards
  // locked; a stored value overrides this.
  return Store::GetInt(Key(index), index >= firstCountUnlocked ? 1 : 0) == 1;
}

// A value stored for entry 0 has no effect, as Get_IsLocked never reads it.
void SM_LockList::Set_IsLocked(int index, bool isLocked) const { Store::SetInt(Key(index), isLocked ? 1 : 0); }

bool SM_LockList::IsHaveLocked() const { return !GetAllLockedItems().empty(); }

std::vector<int> SM_LockList::GetAllUnlockedItems() const {
  std::vector<int> indexes;
  for (int i = 0; i < countItems; ++i)
    if (!Get_IsLocked(i)) indexes.push_back(i);
  return indexes;
}

std::vector<int> SM_LockList::GetAllLockedItems() const {
  std::vector<int> indexes;
  for (int i = 0; i < countItems; ++i)
    if (Get_IsLocked(i)) indexes.push_back(i);
  return indexes;
}

int SM_LockList::GetRandomUnlockedIndex(RandomSource& random) const { return random.Pick(GetAllUnlockedItems()); }

int SM_LockList::GetRandomLockedIndex(RandomSource& random) const { return random.Pick(GetAllLockedItems()); }

}  // namespace SlimeMaker_Zr
