/*
 * Lays each road as a chain of pieces and keeps the road going while the ball runs. Init clears
 * the last run, and Generate then takes one road of levelConfig, lays its path and cubes, builds
 * the first pieces itself and leaves the rest to a routine. GenerateMesh builds at a shared cursor
 * of endPosition, endRotationZ and countGeneratedParts, so pieces must be made strictly in path
 * order. A piece that ends calls CheckNeedGenerateNextRoad, which starts the next road when the
 * ball is near enough.
 */
#include "minigames/runners/color_road/sr_road_generator.hpp"

#include "engine/core/random.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "minigames/runners/color_road/sr_ball.hpp"
#include "minigames/runners/color_road/sr_controller.hpp"
#include "minigames/runners/color_road/sr_part.hpp"
#include "minigames/runners/color_road/sr_ring.hpp"
#include "minigames/runners/color_road/sr_target.hpp"
#include "minigames/runners/road/cubes_generator.hpp"
#include "minigames/runners/road/road_pieces.hpp"
#include "minigames/runners/road/road_solver.hpp"

namespace color_road {
namespace {

constexpr int kBuiltAtOnce = 10;
constexpr float kStreamStep = 0.03f, kStreamEnd = 0.05f;
// The cubes' path is coarser than the road's: 60 pieces give points at pieces 0, 25 and 50.
constexpr int kCubesEvery = 25;
constexpr Vec3 kTargetOffset{0, 0.18f, 1.55f};
constexpr float kPassedDestroyed = 5;

}  // namespace

const SlimeConfig& SR_RoadGenerator::GenerateConfig(int level) {
  configGenerator.GenerateConfig(level, generatedConfig);
  return generatedConfig;
}

void SR_RoadGenerator::Init() {
  // The streaming routine must stop before the reset, or it would go on adding pieces. Its own
  // last steps are then never reached, so isGeneratingNow is cleared here.
  StopAllRoutines();
  isGeneratingNow = false;
  if (const auto controller = SR_Controller::Instance) controller->isLastBasicRoad = false;
  howManyRoadsWasGenerated = 0;
  DestroyAllParts(true);
  if (const auto camera = SR_CameraMoveController::Instance) camera->path.Clear();
  if (const auto target = SR_Target::Instance) target->node->Destroy();
}

void SR_RoadGenerator::Generate(Vec3 startPosition, bool isClear) {
  if (!levelConfig || howManyRoadsWasGenerated >= RoadCount()) return;
  endPosition = startPosition;
  isGeneratingNow = true;
  countGeneratedParts = 0;
  if (isClear) parts.clear();
  const auto controller = SR_Controller::Instance;
  // Set before any piece of this road is built, since GenerateMesh reads it: with three roads it
  // turns true when two are done.
  if (controller && howManyRoadsWasGenerated >= RoadCount() - 1) controller->isLastBasicRoad = true;

  const auto& platforms = levelConfig->roads[static_cast<size_t>(howManyRoadsWasGenerated)].platforms;
  countNeedGenerateParts = static_cast<int>(platforms.size());
  roadPathVectors = runners::RoadPath(countNeedGenerateParts, pathShape, Random::Source());

  if (const auto cubes = runners::SR_CubesGenerator::Instance) {
    Vec3 point = startPosition;
    for (int j = 0; j < countNeedGenerateParts; ++j) {
      if (j % kCubesEvery == 0) cubes->AddVector(point);
      point += roadPathVectors[static_cast<size_t>(j)];
    }
    cubes->Generate();
  }
  for (int j = 0; j < std::min(countNeedGenerateParts, kBuiltAtOnce); ++j)
    GenerateMesh(roadPathVectors[static_cast<size_t>(j)]);
  StartRoutine(Streaming_Cor(), "streaming");
}

Routine SR_RoadGenerator::Streaming_Cor() {
  co_await EndOfFrame();
  co_await EndOfFrame();
  for (int j = kBuiltAtOnce; j < countNeedGenerateParts; ++j) {
    co_await Seconds(kStreamStep);
    GenerateMesh(roadPathVectors[static_cast<size_t>(j)]);
  }
  co_await Seconds(kStreamEnd);
  isGeneratingNow = false;
  // Raised only now, because GenerateMesh uses it to find the road's platforms while the pieces
  // stream in.
  ++howManyRoadsWasGenerated;
}

void SR_RoadGenerator::GenerateMesh(Vec3 vec) {
  const bool isLast = countGeneratedParts + 1 == countNeedGenerateParts;
  const Handle<SR_Part> part = Instantiate(isLast ? partJumperProtoform : partProtoform, partsParent);
  const Handle<Node> piece = part->node;
  piece->SetLocalPosition(endPosition);
  piece->LookAt(piece->Position() + vec);
  piece->Rotate({0, 0, endRotationZ});

  // The back edge takes the shape of the last piece's front edge, so the road is seamless.
  if (countGeneratedParts > 0 && !parts.empty() && parts.back() && part->mr && part->mr->mesh) {
    const Handle<Node> previous = parts.back()->node;
    // The path step has given only the direction; the place is the front edge of the last piece.
    // It must be set before the weld, which reads this piece's matrix.
    piece->SetPosition(previous->TransformPoint({0, 0, previous->Get<SR_Part>()->partLength}));
    // The weld changes vertices, so it works on a clone and leaves the mesh the piece came with as
    // it was.
    const MeshPtr mesh = part->mr->mesh->Clone();
    runners::WeldBackEdge(*mesh, part->verticesInfo, piece->LocalToWorld(), previous->LocalToWorld(), part->partLength);
    part->mr->mesh = mesh;
  }
  endRotationZ = roll.Next(endRotationZ, countGeneratedParts, countNeedGenerateParts, Random::Source());
  // The origin of the newest piece, not its far end. CheckNeedGenerateNextRoad measures the ball's
  // distance to this point.
  endPosition = piece->Position();
  if (!isLast && !mats.empty()) part->mr->SetMaterial(mats[static_cast<size_t>(countGeneratedParts) % mats.size()]);
  part->partSpeedProgress = levelConfig->speedEarth;

  const auto& platforms = levelConfig->roads[static_cast<size_t>(howManyRoadsWasGenerated)].platforms;
  if (runners::CarriesRings(countGeneratedParts, countNeedGenerateParts)) {
    SpawnRings(*part, *platforms[static_cast<size_t>(countGeneratedParts)]);
  }

  const auto controller = SR_Controller::Instance;
  const bool isLastBasicRoad = controller && controller->isLastBasicRoad;
  if (const auto camera = SR_CameraMoveController::Instance) {
    const Vec3 point = piece->Position() + piece->Rotation() * cameraPositionsOffset;
    if (countGeneratedParts == 0)
      camera->path.AddVector(point, 2, -0.2f);
    else if (isLast)
      camera->path.AddVector(point, isLastBasicRoad ? 10 : 2, isLastBasicRoad ? 0.2f : 1.f);
    else
      camera->path.AddVector(point, 1, 0);
  }
  part->index = countGeneratedParts;
  part->road = howManyRoadsWasGenerated;
  parts.push_back(part);
  ++countGeneratedParts;
  // Comes after the push, because SpawnTarget places the target by parts.back().
  if (isLastBasicRoad && isLast) {
    part->type = SR_Part_Type::JumpToTarget;
    SpawnTarget();
  }
}

Handle<SR_Ring> SR_RoadGenerator::RingProtoform(runners::SR_Ring_Type type) const {
  switch (type) {
    case runners::SR_Ring_Type::Selector: return ringSelectorProtoform;
    case runners::SR_Ring_Type::Coin: return ringCoinProtoform;
    default: return ringBallProtoform;
  }
}

void SR_RoadGenerator::SpawnRings(SR_Part& part, const SlimeConfig::Platform& platform) {
  const auto& settings = ringscondition_settings->at(static_cast<size_t>(platform.ringsCondition));
  const auto& offsets =
      runners::IsFourLanes(platform.ringsCondition) ? part.offsets_X_For4Colors : part.offsets_X_For3Colors;
  std::vector<Handle<SR_Ring>> rings;
  // The index is the lane, not the count of rings made: with bools true, false, true the two rings
  // take offsets and colours 0 and 2.
  for (size_t j = 0; j < settings.bools.size() && j < offsets.size(); ++j) {
    if (!settings.bools[j]) continue;
    const Handle<SR_Ring> ring = Instantiate(RingProtoform(platform.ringType), part.node);
    ring->color = j < platform.colors.size() ? platform.colors[j] : runners::SR_RoadGenerator_Colors::Color_01;
    ring->node->SetLocalPosition(kRight * offsets[j]);
    ring->node->SetLocalRotation({});
    rings.push_back(ring);
    // Must be set before SetRings, which turns a negative speed round.
    if (settings.isMove) {
      part.isMoveRing = true;
      part.speedMoveRing = platform.moveSpeed;
    }
  }
  part.SetRings(std::move(rings), platform.ringsCondition);
}

void SR_RoadGenerator::SpawnTarget() {
  if (parts.empty() || !parts.back() || !targetProtoform) return;
  Instantiate(targetProtoform, parts.back()->node->Position() + kTargetOffset, Quat(), partsParent);
}

void SR_RoadGenerator::CheckNeedGenerateNextRoad() {
  // While pieces stream in, endPosition is not yet the road's end and the road is not yet counted.
  if (isGeneratingNow) return;
  const auto ball = SR_Ball::Instance;
  if (!ball || howManyRoadsWasGenerated == RoadCount()) return;
  // Compares squares: the default of 10 is about 3.16 units.
  if (SqrLength(endPosition - ball->node->Position()) <= generateNextRoadSqrDistance) {
    Generate(endPosition + ball->jumpVector, false);
  }
}

void SR_RoadGenerator::DestroyPart(Handle<SR_Part> part) {
  std::erase(parts, part);
  if (part) part->node->Destroy(kPassedDestroyed);
}

void SR_RoadGenerator::DestroyAllParts(bool isImmediately) {
  // Pieces the ball has left are no longer in parts but may still be in forDelete, so both lists
  // are passed.
  runners::DestroyRoadPieces({&parts, &forDelete}, isImmediately);
}

const MaterialPtr& SR_RoadGenerator::GetMaterialColor(runners::SR_RoadGenerator_Colors color) const {
  return colorsMaterials_settings.at(static_cast<size_t>(color));
}

const MaterialPtr& SR_RoadGenerator::TintedMaterial(runners::SR_RoadGenerator_Colors color, const MaterialPtr& base) {
  std::vector<MaterialPtr>& tinted = tintedMaterials_[base.get()];
  const auto index = static_cast<size_t>(color);
  // Slots are filled on demand: asking first for colour 2 makes three, with 0 and 1 null until
  // they are wanted.
  if (tinted.size() <= index) tinted.resize(index + 1);
  MaterialPtr& material = tinted[index];
  if (!material) {
    material = std::make_shared<Material>(*base);
    material->SetColor(GetMaterialColor(color)->GetColor().WithAlpha(base->GetColor().a));
  }
  // This refers into a vector that a later call may grow, so use or copy it at once.
  return material;
}

}  // namespace color_road
