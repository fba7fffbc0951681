#pragma once

#include <vector>

#include "engine/core/event.hpp"
#include "toys/ice_stretch_fluid/ice/fwd.hpp"

namespace RuzEroded::CracksGeneration::Models {

inline float PixelDistance(Vec2 a, Vec2 b) { return Distance(a, b); }

// Something cracked, in the pixels of texture space: a core, a line, or a group of lines.
class CrackArea {
 public:
  virtual ~CrackArea() = default;

  Event<> OnInternalStateChanged;
  bool hasStateChangedSinceLastPointsGet = true;

  virtual bool IsIntersect(Vec2 point) const = 0;
  virtual bool IsIntersectLine(Vec2 sPoint, Vec2 ePoint) const = 0;
  // Throws for a kind of area that it does not know.
  virtual bool IsIntersectedWith(const CrackArea& area) const = 0;
  // What there is to draw. Clears the changed flag.
  virtual std::vector<Segment> GetPoints() = 0;
  virtual void NotifyInternalStateChanged() { OnInternalStateChanged(); }

 protected:
  // Walks the line in fiftieths.
  bool IsAnySampleInside(Vec2 from, Vec2 to) const;
  // For a core or a line that meets something other than these two.
  bool IsIntersectedWithGroup(const CrackArea& area) const;
};

class CrackLineBasic : public CrackArea {
 public:
  Vec2i startPoint;
  float storedForce = 0;

  virtual Vec2 direction() const = 0;  // of length 1, or 0
  virtual float Length() const = 0;    // half of the real one
};

}  // namespace RuzEroded::CracksGeneration::Models
