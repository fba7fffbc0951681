/*
 * Keeps the points in the store with no copy in memory, so a count reflects the last stored total.
 */
#include "economy/wallet/vip_points.hpp"

#include "engine/store/store.hpp"

namespace economy::VipPoints {

constexpr std::string_view kKey = "BSM_VipPoints";

engine::Event<int> OnChange;

// A missing key reads as the start points, so a first Add(3) stores 5.
int Count() { return engine::Store::GetInt(kKey, kStartPoints); }

void Add(int points) {
  engine::Store::SetInt(kKey, Count() + points);
  OnChange(Count());
}

}  // namespace economy::VipPoints
