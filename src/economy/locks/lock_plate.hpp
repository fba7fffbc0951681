#pragma once

#include "economy/locks/custom_currency_li.hpp"
#include "engine/scene/node.hpp"

namespace economy {

// Gives a lock the overlay and the plates that cover `control`.
void DressLock(CustomCurrencyLI& lock, Handle<Node> control);

// Puts a lock on a look::Cell, or on any other control that has its size already. While it is locked it shows its
// price and takes the control's taps; after that the taps are the control's own. It works on a template too:
// Configure each copy. T may be a game's own kind of lock.
template <class T = CustomCurrencyLI>
Handle<T> AddLock(Handle<Node> control) {
  return control->AddChild("lock_item")->Add<T>([&](T& lock) { DressLock(lock, control); });
}

//   AddLock(cell, ReadLock(row, locks::kStretch[i]), "Stretch");
template <class T = CustomCurrencyLI>
Handle<T> AddLock(Handle<Node> control, const LockInfo& info, std::string categoryName) {
  const Handle<T> lock = AddLock<T>(control);
  lock->categoryName = std::move(categoryName);
  lock->Configure(info);
  return lock;
}

}  // namespace economy
