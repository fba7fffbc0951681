/*
 * Builds a core with exit points around its rim and spends the force of presses on lines that
 * leave from them. ProlongCrack splits the force between new groups and old ones, then connects
 * the new groups. An exit counts as spare until a group with lines starts there.
 */
#include "toys/ice_stretch_fluid/ice/model/crack_core.hpp"

#include <algorithm>

#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "toys/ice_stretch_fluid/ice/model/crack_extensions.hpp"
#include "toys/ice_stretch_fluid/ice/model/math_extensions.hpp"

namespace RuzEroded::CracksGeneration::Models {
namespace {

using namespace CrackExtensions;

const float& minForce = TOKEN_MINIMAL_LINE_FORCE_VALUE;
const float& maxForce = TOKEN_MAXIMUM_LINE_FORCE_VALUE;

// Takes out a single match, so two exits that fall on the same pixel are used up one at a time.
void RemoveFirst(std::vector<Vec2i>& points, Vec2i point) {
  if (const auto found = std::ranges::find(points, point); found != points.end()) points.erase(found);
}

}  // namespace

CrackCore::CrackCore(Vec2i position, float radius, GroupList& generated, float force)
    : position(position), radius(radius) {
  const int sectors = Random::Range(TOKEN_DEFAULT_MIN_SECTORS_COUNT, TOKEN_DEFAULT_MAX_SECTORS_COUNT);
  for (const int angle : GenerateValuesWithSum(360, sectors)) {
    exitCrackPositions.emplace_back(glm::floor(Vec2(position) + SphericalToCartesian(radius, angle)));
  }
  // The core itself takes the default force. If that were 10 and minForce 3, a force of 15 would
  // leave 5 for lines, and 13 would leave none.
  if (force > TOKEN_DEFAULT_CORE_FORCE_VALUE + minForce) ProlongCrack(force - TOKEN_DEFAULT_CORE_FORCE_VALUE);
  generated = connectedLines;
}

GroupList CrackCore::ProlongCrack(float force) {
  const GroupList groups = connectedLines.empty() ? RawProlongCreate(force) : ProlongOldAndNew(force);
  connectedLines.insert(connectedLines.end(), groups.begin(), groups.end());
  return groups;
}

GroupList CrackCore::ProlongOldAndNew(float force) {
  const float spareShare = static_cast<float>(GetSparePositions().size()) / exitCrackPositions.size();
  float newForce = 0;
  if (spareShare > 0 && (spareShare > 0.7f || MathExtensions::GetRandomWithPercent(0.8f))) {
    // With a minForce of 5, a force of 17 leaves 2 and goes wholly to new groups, while 18 leaves
    // 3 and is split into 12 and 6. The max avoids a modulo by zero.
    const int leftOver = FloorToInt(force) % std::max(TruncateToInt(minForce), 1);
    newForce = leftOver >= 3 ? 2 * force / 3 : force;
  }
  const GroupList groups = newForce > minForce ? RawProlongCreate(newForce) : GroupList();
  // The new groups are not connected yet, so this share reaches only the older ones.
  if (force - newForce > minForce) ProlongExistedLines(force - newForce);
  return groups;
}

GroupList CrackCore::RawProlongCreate(float force) {
  GroupList groups;
  std::vector<Vec2i> chosen;
  while (force > minForce) {
    const float used = Random::Range(minForce, std::min(maxForce, force));
    const std::optional<Vec2i> start = GetStartPosition(chosen);
    // Spent even when no exit is free, so that the loop ends.
    force -= used;
    if (!start) continue;
    // A rest too small for a group of its own joins this one: of 8 with a minForce of 3, using 6
    // leaves 2, and the group gets all 8.
    const float withRemainder = force < minForce ? used + force : used;
    groups.push_back(
        CrackLineGroup::CreateGroupByForceDirectionStartPosition(withRemainder, *start - position, *start));
    chosen.push_back(*start);
  }
  NotifyInternalStateChanged();
  return groups;
}

void CrackCore::ProlongExistedLines(float force) {
  if (connectedLines.empty()) return Log::Error("!!!!!");
  GroupList pool = connectedLines;
  // Taking at most maxForce here leaves more than minForce for the final group. Picked groups
  // leave the pool, so none is prolonged twice in this loop.
  while (force > maxForce + minForce && pool.size() > 2) {
    const float used = Random::Range(minForce, maxForce);
    const auto picked = pool.begin() + Random::Range(0, static_cast<int>(pool.size()));
    (*picked)->ProlongCrack(used);
    pool.erase(picked);
    force -= used;
  }
  pool.front()->ProlongCrack(force);
}

std::vector<Vec2i> CrackCore::GetSparePositions() const {
  std::vector<Vec2i> spare = exitCrackPositions;
  for (const auto& group : connectedLines) {
    if (group->GetLinesAmount() > 0) RemoveFirst(spare, group->startPoint);
  }
  return spare;
}

std::optional<Vec2i> CrackCore::GetStartPosition(const std::vector<Vec2i>& selectedPositions) const {
  std::vector<Vec2i> spare = GetSparePositions();
  if (!selectedPositions.empty()) {
    // Groups made in the same call are not in connectedLines yet, so their exits still look spare
    // and must be removed here.
    for (const Vec2i& selected : selectedPositions) RemoveFirst(spare, selected);
    std::ranges::stable_sort(spare, std::greater(), [&](Vec2i point) {
      float sum = 0;
      for (const Vec2i& selected : selectedPositions) sum += PixelDistance(point, selected);
      return sum;
    });
    // Keeps the farther half, but at least two, so the pick stays random: 9 become 4, and 3 become
    // 2.
    if (spare.size() > 2) spare.resize(std::max<size_t>(spare.size() / 2, 2));
  }
  if (spare.empty()) return {};
  return Random::Pick(spare);
}

bool CrackCore::IsIntersectLine(Vec2 sPoint, Vec2 ePoint) const {
  if (IsIntersect(sPoint) || IsIntersect(ePoint)) return true;
  const float nearerEnd = std::min(PixelDistance(sPoint, position), PixelDistance(ePoint, position));
  return PixelDistance((sPoint + ePoint) / 2.f, position) < nearerEnd && IsAnySampleInside(sPoint, ePoint);
}

bool CrackCore::IsIntersectedWith(const CrackArea& area) const {
  if (const auto* core = dynamic_cast<const CrackCore*>(&area)) return IsIntersected(*this, *core);
  if (const auto* line = dynamic_cast<const CrackLine*>(&area)) return IsIntersected(*this, *line);
  return IsIntersectedWithGroup(area);
}

std::vector<Segment> CrackCore::GetPoints() {
  hasStateChangedSinceLastPointsGet = false;
  return crackedLines;
}

}  // namespace RuzEroded::CracksGeneration::Models
