/*
 * Turns a press on the plate into either a new core with its crack groups or a request to loosen
 * the ice beside an existing core. The press is scaled to pixels, compared with the known cores,
 * and answered by raising one of two events in plate space. The model keeps the cores and groups,
 * and hands out their segments for drawing.
 */
#include "toys/ice_stretch_fluid/ice/model/crack_model.hpp"

#include <algorithm>

#include "toys/ice_stretch_fluid/ice/mesh/facet_utilities.hpp"
#include "toys/ice_stretch_fluid/ice/mesh/plate_space.hpp"
#include "toys/ice_stretch_fluid/ice/model/crack_extensions.hpp"
#include "toys/ice_stretch_fluid/ice/model/math_extensions.hpp"

namespace RuzEroded::CracksGeneration::Models {
namespace {

using namespace CrackExtensions;

constexpr float kNearRadii = 1.4f;
constexpr float kDetachSide = 0.15f;

}  // namespace

bool CrackModel::AddCracks(Vec2 relativePosition, float force, float percentage) {
  const Vec2 exact = relativePosition * Vec2(sizeOfTexture);
  const Vec2i press = exact;
  const auto isNear = [&](const CrackCore* core) {
    // A core with a radius of 70 claims every press within 98 pixels of its middle.
    return PixelDistance(core->position, press) < kNearRadii * core->radius;
  };
  if (std::ranges::any_of(GetCores(), isNear)) {
    DetochAllInRange(BoxAround(ToPlateSpace(exact), Vec3(kDetachSide * percentage)));
    return false;
  }

  GroupList generated;
  const auto core = std::make_shared<CrackCore>(press, TOKEN_DEFAULT_CORE_CIRCLE_RADIUS * percentage, generated, force);
  const std::vector<Vec2i>& exits = core->ExitCrackPositions();
  std::vector<Vec2> rim = SortVertices({exits.begin(), exits.end()}, press, false);
  // The box starts as a point at the press and grows to hold each exit.
  Bounds box = BoxAround(ToPlateSpace(exact), {});
  for (Vec2& point : rim) {
    point = ToPlateSpace(point);
    box.Include({point, 0});
  }
  std::vector<Bounds> boxes;
  // The rim was converted in place above, so its mean is in plate space too.
  const auto meshes = FacetUtilities::CreateMeshesSegmentsFromPoints(rim, Mean(rim), kPlateSize, boxes);
  OnNewCoreCreated(meshes, boxes, box);
  cracks.push_back(core);
  cracks.insert(cracks.end(), generated.begin(), generated.end());
  return false;
}

std::vector<Segment> CrackModel::GetPoints() { return CollectPoints(false); }

std::vector<Segment> CrackModel::GetAllPoints() { return CollectPoints(true); }

std::vector<Segment> CrackModel::CollectPoints(bool isUnchangedWanted) {
  std::vector<Segment> segments;
  for (const auto& area : cracks) {
    // Asking an area for its points lowers its flag. GetAllPoints therefore also uses up the
    // changes that the next GetPoints would have reported.
    if (!isUnchangedWanted && !area->hasStateChangedSinceLastPointsGet) continue;
    std::ranges::copy(area->GetPoints(), std::back_inserter(segments));
  }
  return segments;
}

// The model owns the cores, so the pointers must not outlive it.
std::vector<const CrackCore*> CrackModel::GetCores() const {
  std::vector<const CrackCore*> cores;
  for (const auto& area : cracks) {
    if (const auto* core = dynamic_cast<const CrackCore*>(area.get())) cores.push_back(core);
  }
  return cores;
}

Vec2 CrackModel::ToPlateSpace(Vec2 pixel) const {
  // On a side of 512 pixels, 384 becomes 0.5. A point beyond the plate is clamped to its edge.
  return MathExtensions::Rebase<Vec2>(pixel, Vec2(0), sizeOfTexture, Vec2(-1), Vec2(1));
}

}  // namespace RuzEroded::CracksGeneration::Models
