#pragma once

#include <vector>

#include "toys/ice_stretch_fluid/ice/fwd.hpp"

namespace RuzEroded::CracksGeneration::Extensions {

// One spoke of the web that SplitCoreLines spins, linked to its neighbours in the ring.
struct CircleSegment {
  // A knot. One that a neighbour made is tied to that neighbour's own knot of the same distance.
  struct Thing {
    float distance = 0;
    const CircleSegment* maker = nullptr;
    Vec2i point;
  };

  Vec2i start, end;
  CircleSegment* left = nullptr;
  CircleSegment* right = nullptr;
  std::vector<Thing> things;

  float Length() const { return Distance(Vec2(start), Vec2(end)); }
  void CreateNextThing();
  // Ties the latest knot to the neighbour whose own lies less level with it.
  void MarkNeighbour();
  void OrderThings();
  void AddThreads(std::vector<Segment>& web) const;

 private:
  float CurrentDistance() const { return things.empty() ? 0 : things.back().distance; }
  Vec2 PointAt(float distance) const { return Lerp(Vec2(start), Vec2(end), InverseLerp(0, Length(), distance)); }
};

}  // namespace RuzEroded::CracksGeneration::Extensions
