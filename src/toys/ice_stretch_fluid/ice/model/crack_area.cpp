/*
 * Gives cores and lines two shared tests: a sampled walk along a line, and a check against each
 * line of a group.
 */
#include "toys/ice_stretch_fluid/ice/model/crack_area.hpp"

#include <algorithm>

#include "toys/ice_stretch_fluid/ice/model/crack_line_group.hpp"

namespace RuzEroded::CracksGeneration::Models {

bool CrackArea::IsAnySampleInside(Vec2 from, Vec2 to) const {
  constexpr float kSteps = 50;
  for (int step = 0; step <= kSteps; ++step) {
    if (IsIntersect(Lerp(from, to, step / kSteps))) return true;
  }
  return false;
}

bool CrackArea::IsIntersectedWithGroup(const CrackArea& area) const {
  const auto* group = dynamic_cast<const CrackLineGroup*>(&area);
  if (!group) throw std::logic_error("Not implemented for this kind of crack area");
  return std::ranges::any_of(group->Lines(), [this](const CrackLine& line) { return IsIntersectedWith(line); });
}

}  // namespace RuzEroded::CracksGeneration::Models
