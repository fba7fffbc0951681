#pragma once

#include "toys/ice_stretch_fluid/ice/model/crack_line_group.hpp"

namespace RuzEroded::CracksGeneration::Models {

// The circle that a press breaks, with the points of its rim from which lines run outwards.
class CrackCore final : public CrackArea {
 public:
  // `generated` receives the groups that the force makes.
  CrackCore(Vec2i position, float radius, GroupList& generated, float force);

  Vec2i position;
  float radius;

  const GroupList& ConnectedLines() const { return connectedLines; }
  const std::vector<Vec2i>& ExitCrackPositions() const { return exitCrackPositions; }

  // Shares the force between new groups, which it returns, and those that it has.
  GroupList ProlongCrack(float force);
  // Groups that are not yet connected. Force is lost once the exit points run out.
  GroupList RawProlongCreate(float force);
  void ProlongExistedLines(float force);
  // The exit points that no group leaves by.
  std::vector<Vec2i> GetSparePositions() const;
  // A spare one that lies well away from those selected.
  std::optional<Vec2i> GetStartPosition(const std::vector<Vec2i>& selectedPositions) const;

  bool IsIntersect(Vec2 point) const override { return PixelDistance(point, position) <= radius; }
  bool IsIntersectLine(Vec2 sPoint, Vec2 ePoint) const override;
  bool IsIntersectedWith(const CrackArea& area) const override;
  std::vector<Segment> GetPoints() override;

 private:
  GroupList ProlongOldAndNew(float force);

  GroupList connectedLines;
  std::vector<Segment> crackedLines;  // stays empty: a core is a hole, with nothing to draw in it
  std::vector<Vec2i> exitCrackPositions;
};

}  // namespace RuzEroded::CracksGeneration::Models
