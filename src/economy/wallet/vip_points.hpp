#pragma once

#include "engine/core/event.hpp"

// The currency that pays for spins of the slot machine. It needs no live object, so it can be paid from anywhere.
namespace economy::VipPoints {

inline constexpr int kStartPoints = 2;

int Count();
// No bound: a negative value subtracts.
void Add(int points);

// Raised with the new total, after it was stored.
extern engine::Event<int> OnChange;

}  // namespace economy::VipPoints
