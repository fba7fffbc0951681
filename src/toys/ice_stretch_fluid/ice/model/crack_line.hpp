#pragma once

#include "toys/ice_stretch_fluid/ice/model/crack_area.hpp"

namespace RuzEroded::CracksGeneration::Models {

// Lines that continue one another.
using Branch = std::vector<CrackLine>;

// One straight stretch of a crack. It is hit anywhere within the circle through its two ends.
class CrackLine final : public CrackLineBasic {
 public:
  CrackLine(Vec2i startPoint, Vec2i endPoint, float force);

  // A line that strays a little from `direction`. Lowers `force` by what it used: all of it with `useExcessForce`.
  static CrackLine GenerateCrackLineWithForce(float& force, Vec2i startPosition, Vec2 direction, bool useExcessForce);
  static Branch GenerateMultipleLinedCrackLines(float force, Vec2i startPosition, Vec2 direction);
  // A fan of one to three branches. A fork spends more force than it is given.
  static std::vector<Branch> GenerateMultipleLinesWithForce(float force, Vec2i startPosition, Vec2 direction);

  Vec2i endPoint;
  float length;  // the radius of its circle
  Vec2 centerPoint;
  std::vector<Segment> pointsGroup;

  float GetLength() const { return 2 * length; }
  float Length() const override { return length; }
  Vec2 direction() const override { return Normalized(Vec2(endPoint - startPoint)); }

  bool IsIntersect(Vec2 point) const override;
  bool IsIntersectLine(Vec2 sPoint, Vec2 ePoint) const override { return IsAnySampleInside(sPoint, ePoint); }
  bool IsIntersectedWith(const CrackArea& area) const override;
  std::vector<Segment> GetPoints() override;
};

}  // namespace RuzEroded::CracksGeneration::Models
