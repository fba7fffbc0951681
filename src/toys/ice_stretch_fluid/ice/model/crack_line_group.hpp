#pragma once

#include <optional>

#include "toys/ice_stretch_fluid/ice/model/crack_line.hpp"

namespace RuzEroded::CracksGeneration::Models {

class CrackLineGroup;
// A group belongs to its core, and is listed by the model too.
using GroupList = std::vector<std::shared_ptr<CrackLineGroup>>;

// All the branches that leave a core by one of its exit points.
class CrackLineGroup final : public CrackLineBasic {
 public:
  static std::shared_ptr<CrackLineGroup> CreateGroupByForceDirectionStartPosition(float force, Vec2 direction,
                                                                                  Vec2i startPosition);

  Vec2 initialDirection;  // of any length
  std::vector<Branch> lines;

  // Lengthens a branch, or opens another.
  void ProlongCrack(float force);
  // Forks a branch from its last line but one. A branch of one line stays as it is.
  void CreateBranchFromSelectedLine(int lineId, float force);
  void UpdateStoredForce();

  // The lines of all branches, in order.
  const std::vector<CrackLine>& Lines() const;
  int GetLinesAmount() const { return static_cast<int>(lines.size()); }  // of branches
  float GetLength() const { return 2 * Length(); }
  float Length() const override;
  Vec2 direction() const override;

  bool IsIntersect(Vec2 point) const override;
  bool IsIntersectLine(Vec2 sPoint, Vec2 ePoint) const override;
  bool IsIntersectedWith(const CrackArea& area) const override;
  std::vector<Segment> GetPoints() override;
  void NotifyInternalStateChanged() override;

 private:
  void ProlongOneOfMany(float force);

  mutable std::optional<std::vector<CrackLine>> cachedLines;
};

}  // namespace RuzEroded::CracksGeneration::Models
