#pragma once

#include "engine/mesh/polygon_mesh.hpp"
#include "toys/ice_stretch_fluid/ice/model/crack_core.hpp"

namespace RuzEroded::CracksGeneration::Models {

// Turns presses into cracks. It counts in the pixels of texture space; the boxes that it hands out are in plate space.
class CrackModel {
 public:
  explicit CrackModel(Vec2i sizeOfTexture) : sizeOfTexture(sizeOfTexture) {}

  // The pieces that break out, their boxes, and the box of the whole core. The core is not yet in the model.
  Event<const std::vector<PolygonMesh>&, const std::vector<Bounds>&, Bounds> OnNewCoreCreated;
  // A press beside a core loosens what lies in this box instead.
  Event<Bounds> DetochAllInRange;

  // One press, at fractions of the plate's sides and with a strength near 1. Its outcome is the event that it raises:
  // the answer is always false.
  bool AddCracks(Vec2 relativePosition, float force, float percentage);

  // The segments of the areas that have changed since they were last asked for.
  std::vector<Segment> GetPoints();
  std::vector<Segment> GetAllPoints();
  std::vector<const CrackCore*> GetCores() const;

  Vec2 ToPlateSpace(Vec2 pixel) const;

 private:
  std::vector<Segment> CollectPoints(bool isUnchangedWanted);

  Vec2i sizeOfTexture;
  std::vector<std::shared_ptr<CrackArea>> cracks;  // each core, then its groups
};

}  // namespace RuzEroded::CracksGeneration::Models
