/*
 * Lays a whole road at a time. Generate empties the list, draws a path and builds either a basic
 * road of welded mesh pieces, some with rings, or a straight flying road of separate ones.
 * endPosition, endRotationZ and countGeneratedParts carry the state from piece to piece, so pieces
 * have to be made in order. On the last basic road the final piece also brings the target.
 */
#include "minigames/runners/slime_road/slime_road_generator.hpp"

#include "engine/core/random.hpp"
#include "engine/render/mesh.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "minigames/runners/road/road_pieces.hpp"
#include "minigames/runners/slime_road/slime_road_ball.hpp"
#include "minigames/runners/slime_road/slime_road_controller.hpp"
#include "minigames/runners/slime_road/slime_road_part.hpp"
#include "minigames/runners/slime_road/slime_road_ring.hpp"
#include "minigames/runners/slime_road/slime_road_target.hpp"

namespace slime_road {
namespace {

constexpr int kFirstRingedPiece = 5;  // pieces above this may carry one
constexpr float kRingPercent = 25;
constexpr int kFirstFlyRing = 4;
constexpr float kStartJumpLength = 2.2f, kStartJumpSpeed = 1.5f;
constexpr float kTargetAhead = 1.75f;
constexpr float kSoonDestroyed = 0.01f;

}  // namespace

// Only even pieces from 6 up to the one before the last can carry a ring, and never two even
// pieces in a row. If the draws succeed at 6, 8 and 10, piece 8 is refused and 10 gets its ring
// because 8 stayed empty. A count of 7 or less gives no rings.
std::vector<bool> PlanRoadRings(int count, RandomSource& random) {
  std::vector<bool> rings(static_cast<size_t>(std::max(count, 0)), false);
  for (int i = kFirstRingedPiece + 1; i + 1 < count; ++i) {
    if (i % 2 != 0) continue;
    const bool isDrawn = random.Range(0.f, 100.f) <= kRingPercent;
    if (isDrawn && !rings[static_cast<size_t>(i - 2)]) rings[static_cast<size_t>(i)] = true;
  }
  return rings;
}

void SlimeRoad_RoadGenerator::Init() {
  howManyRoadsWasGenerated = 0;
  DestroyAllParts(true);
  // The target is not in the list of parts, so it has to be removed separately.
  if (const auto target = SlimeRoad_Target::Instance) target->node->Destroy();
}

void SlimeRoad_RoadGenerator::Generate(SlimeRoad_RoadGenerator_Type roadType, Vec3 startPosition) {
  type = roadType;
  endPosition = startPosition;
  countGeneratedParts = 0;
  parts.clear();
  curRingReveal = 0;
  if (const auto controller = SlimeRoad_Controller::Instance) {
    // Below level 4 the first road already ends in the target; from level 4 on, a road does so
    // only if the score has reached the goal by the time it is laid.
    controller->isLastBasicRoad =
        controller->currentLevel < 4 || controller->CurrentScore() >= controller->scoreToEndLevel;
  }
  const bool isBasic = type == SlimeRoad_RoadGenerator_Type::BasicParts;
  countNeedGenerateParts = isBasic ? kBasicParts : kFlyParts;
  RandomSource& random = Random::Source();
  roadPathVectors = runners::RoadPath(countNeedGenerateParts, runners::RoadPathShape::SlimeRoad(), random);
  if (isBasic) {
    const std::vector<bool> rings = PlanRoadRings(countNeedGenerateParts, random);
    for (int i = 0; i < countNeedGenerateParts; ++i) {
      GenerateMesh(roadPathVectors[static_cast<size_t>(i)], rings[static_cast<size_t>(i)]);
    }
  } else {
    tempIntForCrystal = random.Range(3, 6);
    for (int i = 0; i < countNeedGenerateParts; ++i) GenerateFlyPart();
  }
  // Raised after the pieces are made, so they still see 0 while the opening road is built.
  ++howManyRoadsWasGenerated;
}

void SlimeRoad_RoadGenerator::GenerateMesh(Vec3 vec, bool hasRing) {
  const int k = countGeneratedParts;
  const bool isLast = k + 1 == countNeedGenerateParts;
  const Handle<SlimeRoad_Part> part = Instantiate(isLast ? partJumperProtoform : partProtoform, partsParent);
  const Handle<Node> piece = part->node;
  piece->SetLocalPosition(endPosition);
  piece->LookAt(piece->Position() + vec);
  piece->Rotate({0, 0, endRotationZ});
  if (!parts.empty() && parts.back() && part->mr && part->mr->mesh) {
    const Handle<Node> previous = parts.back()->node;
    // Replaces the position set above with the end of the previous piece, so that the edges meet
    // despite the turn and roll.
    piece->SetPosition(previous->TransformPoint({0, 0, parts.back()->partLength}));
    // Welding moves vertices, so it works on a copy and leaves the mesh it came from unchanged.
    const MeshPtr mesh = part->mr->mesh->Clone();
    runners::WeldBackEdge(*mesh, verticesInfo, piece->LocalToWorld(), previous->LocalToWorld(), part->partLength);
    part->mr->mesh = mesh;
  }
  endRotationZ = roll.Next(endRotationZ, k, countNeedGenerateParts, Random::Source());
  endPosition += vec;
  if (!isLast && !mats.empty()) part->mr->SetMaterial(mats[static_cast<size_t>(k) % mats.size()]);
  // The first piece of any road but the opening one is where the ball comes down from a flight, so
  // it gets its own length and speed. The next piece is placed by that length.
  if (k == 0 && howManyRoadsWasGenerated > 0) {
    part->type = SlimeRoad_Part_Type::StartJump;
    part->partLength = kStartJumpLength;
    part->partSpeedProgress = kStartJumpSpeed;
  }
  // Odd pieces from 5 on, so each piece that can carry a ring has a jump piece just before it.
  if (k > kFirstRingedPiece - 1 && !isLast && k % 2 == 1) part->isStartJump = true;
  if (hasRing) PlaceRing(*part, SlimeRoad_Ring_Type::Slime);
  part->index = k;
  parts.push_back(part);
  ++countGeneratedParts;
  const auto controller = SlimeRoad_Controller::Instance;
  // Comes after push_back, because SpawnTarget measures from the last piece in the list.
  if (isLast && controller && controller->isLastBasicRoad) {
    part->type = SlimeRoad_Part_Type::JumpToTarget;
    SpawnTarget();
  }
}

void SlimeRoad_RoadGenerator::GenerateFlyPart() {
  const int k = countGeneratedParts;
  const Handle<SlimeRoad_Part> part = Instantiate(flyPartProtoform, partsParent);
  part->node->SetLocalPosition(endPosition);
  endPosition += kForward;
  if (k >= kFirstFlyRing) {
    // The last piece and one drawn nearer the middle are crystals: with 20 pieces and a draw of 4,
    // those are 16 and 19.
    const bool isCrystal = k == countNeedGenerateParts - 1 || k == countNeedGenerateParts - tempIntForCrystal;
    PlaceRing(*part, isCrystal ? SlimeRoad_Ring_Type::Crystal : SlimeRoad_Ring_Type::Slime);
  }
  if (k + 1 == countNeedGenerateParts) part->type = SlimeRoad_Part_Type::EndFly;
  part->index = k;
  parts.push_back(part);
  ++countGeneratedParts;
}

void SlimeRoad_RoadGenerator::PlaceRing(SlimeRoad_Part& part, SlimeRoad_Ring_Type ringType) {
  part.SetRing(Instantiate(ringProtoform, part.node), ringType, curRingReveal);
  // Each ring on a road is revealed one step after the ring before it; Generate starts the count
  // again at 0.
  curRingReveal += ringRevealDelta;
}

void SlimeRoad_RoadGenerator::SpawnTarget() {
  if (parts.empty() || !parts.back() || !targetProtoform) return;
  const Handle<Node> last = parts.back()->node;
  // Placed along the last piece's direction, but with no rotation, so it does not take on the
  // road's turn or roll.
  Instantiate(targetProtoform, last->Position() + last->Forward() * kTargetAhead, Quat(), partsParent);
}

void SlimeRoad_RoadGenerator::DestroyPart(Handle<SlimeRoad_Part> part) {
  // Leaves the list at once, while the node itself lives a moment longer.
  std::erase(parts, part);
  if (part) part->node->Destroy(kSoonDestroyed);
}

void SlimeRoad_RoadGenerator::DestroyAllParts(bool isImmediately) {
  for (const auto& part : parts) {
    // Rings are broken while their pieces still exist; entries whose piece is already gone are
    // skipped.
    if (part) part->BreakRing(1);
  }
  runners::DestroyRoadPieces({&parts, &forDelete}, isImmediately);
}

}  // namespace slime_road
