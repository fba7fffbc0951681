/*
 * Holds the branches that leave one exit point of a core, and spends further force on lengthening
 * them or on opening new ones. The branches are the source of truth, while the measuring and hit
 * tests read a flat copy of all their lines that is built on first use. Whatever changes the
 * branches must therefore end with NotifyInternalStateChanged, which drops that copy and marks the
 * group for redrawing. Stored force is summed from the branches themselves, so it can be refreshed
 * before the copy is dropped.
 */
#include "toys/ice_stretch_fluid/ice/model/crack_line_group.hpp"

#include <algorithm>

#include "engine/core/log.hpp"
#include "toys/ice_stretch_fluid/ice/model/crack_extensions.hpp"
#include "toys/ice_stretch_fluid/ice/model/math_extensions.hpp"

namespace RuzEroded::CracksGeneration::Models {
namespace {

using namespace CrackExtensions;
using namespace MathExtensions;

constexpr size_t kMostBranches = 4;

float HalfLength(const std::vector<CrackLine>& lines) {
  float sum = 0;
  for (const CrackLine& line : lines) sum += line.Length();
  return sum;
}

void Append(std::vector<CrackLine>& lines, const Branch& more) { lines.insert(lines.end(), more.begin(), more.end()); }

// Grows on from the end of the last line, in that line's direction, so the branch must not be
// empty.
void Continue(Branch& branch, float force) {
  Append(branch, CrackLine::GenerateMultipleLinedCrackLines(force, branch.back().endPoint, branch.back().direction()));
}

}  // namespace

std::shared_ptr<CrackLineGroup> CrackLineGroup::CreateGroupByForceDirectionStartPosition(float force, Vec2 direction,
                                                                                         Vec2i startPosition) {
  auto group = std::make_shared<CrackLineGroup>();
  group->startPoint = startPosition;
  group->initialDirection = direction;
  // A force above 10 may always fan out; a weaker one gets the chance in six cases of ten, and
  // otherwise grows a single branch.
  if (2 * TOKEN_MINIMAL_LINE_FORCE_VALUE < force || GetRandomWithPercent(0.6f)) {
    group->lines = CrackLine::GenerateMultipleLinesWithForce(force, startPosition, direction);
  } else {
    group->lines = {CrackLine::GenerateMultipleLinedCrackLines(force, startPosition, direction)};
  }
  group->UpdateStoredForce();
  return group;
}

void CrackLineGroup::ProlongCrack(float force) {
  if (lines.size() > 1) {
    // Length() is half the drawn length, so the limit of 45 stands for 90 pixels. A group without
    // branches has length 0 and gets its first one here, which keeps lines.front() below valid.
    ProlongOneOfMany(force);
  } else if (Length() == 0 || Length() > 3 * TOKEN_DEFAULT_LINE_LENGTH) {
    lines.push_back(CrackLine::GenerateMultipleLinedCrackLines(force, startPoint, initialDirection));
  } else {
    Continue(lines.front(), force);
  }
  UpdateStoredForce();
  NotifyInternalStateChanged();
}

void CrackLineGroup::ProlongOneOfMany(float force) {
  std::vector<float> lengths;
  for (const Branch& branch : lines) lengths.push_back(HalfLength(branch));
  int id = -1;
  // A branch that outweighs the rest is forked, until there are four. Otherwise a branch is drawn
  // by its length, so long ones tend to grow further.
  if (IsOneLineFarMoreLonger(lengths, id) && lines.size() < kMostBranches)
    return CreateBranchFromSelectedLine(id, force);
  if (!SelectOneFromManyByPercents(lengths, id)) {
    Log::Error("Error in selected start position to prolong!");
    // The draw fails when all lengths are 0; the last branch is then taken.
    id = GetLinesAmount() - 1;
  }
  Continue(lines[id], force);
}

// Leaves the stored force and the cached lines as they were, so the caller must refresh both, as
// ProlongCrack does.
void CrackLineGroup::CreateBranchFromSelectedLine(int lineId, float force) {
  const Branch& branch = lines.at(lineId);
  if (branch.size() < 2) return;
  const CrackLine& fork = branch[branch.size() - 2];
  const Vec2 away = Normalized(RandomVectorRotationInAngleRangeWithHole(fork.direction(), 5, 2));
  // The new branch is complete before push_back may move the others, which would leave `branch`
  // and `fork` dangling.
  lines.push_back(CrackLine::GenerateMultipleLinedCrackLines(force, fork.startPoint, away));
}

void CrackLineGroup::UpdateStoredForce() {
  storedForce = 0;
  for (const Branch& branch : lines) {
    for (const CrackLine& line : branch) storedForce += line.storedForce;
  }
}

// The reference holds until the next NotifyInternalStateChanged.
const std::vector<CrackLine>& CrackLineGroup::Lines() const {
  if (!cachedLines) {
    cachedLines.emplace();
    for (const Branch& branch : lines) Append(*cachedLines, branch);
  }
  return *cachedLines;
}

float CrackLineGroup::Length() const { return HalfLength(Lines()); }

Vec2 CrackLineGroup::direction() const {
  Vec2 sum;
  // These are unit vectors, so a short line counts as much as a long one.
  for (const CrackLine& line : Lines()) sum += line.direction();
  return Normalized(sum);
}

bool CrackLineGroup::IsIntersect(Vec2 point) const {
  return std::ranges::any_of(Lines(), [&](const CrackLine& line) { return line.IsIntersect(point); });
}

bool CrackLineGroup::IsIntersectLine(Vec2 sPoint, Vec2 ePoint) const {
  return std::ranges::any_of(Lines(), [&](const CrackLine& line) { return line.IsIntersectLine(sPoint, ePoint); });
}

bool CrackLineGroup::IsIntersectedWith(const CrackArea& area) const {
  return std::ranges::any_of(Lines(), [&](const CrackLine& line) { return line.IsIntersectedWith(area); });
}

std::vector<Segment> CrackLineGroup::GetPoints() {
  hasStateChangedSinceLastPointsGet = false;
  std::vector<Segment> segments;
  for (const CrackLine& line : Lines()) segments.push_back({line.startPoint, line.endPoint});
  return segments;
}

void CrackLineGroup::NotifyInternalStateChanged() {
  cachedLines.reset();
  hasStateChangedSinceLastPointsGet = true;
  CrackArea::NotifyInternalStateChanged();
}

}  // namespace RuzEroded::CracksGeneration::Models
