/*
 * Builds a level's roads part by part and runs what happens as the jelly enters a part, ends it
 * and leaves it behind. Generate lays the first parts of a road in one call and hands the rest to
 * a routine; GenerateMesh gives a part its rings, its share of the road's meshes and its points on
 * the camera's path. Ending a part raises the score, marks the part for removal and asks whether
 * the next road is due, so the run itself drives the streaming. Init has to precede a new level's
 * first Generate, because it stops the routine and resets the road counter.
 */
#include "minigames/runners/jelly_slice/js_road.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/mesh/shapes.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/tween/tweens.hpp"
#include "minigames/runners/jelly_slice/gates.hpp"
#include "minigames/runners/jelly_slice/js_ball.hpp"
#include "minigames/runners/jelly_slice/js_controller.hpp"
#include "minigames/runners/jelly_slice/js_menu.hpp"
#include "minigames/runners/jelly_slice/js_probes.hpp"
#include "minigames/runners/jelly_slice/slice_manager.hpp"
#include "minigames/runners/road/ring_effects.hpp"
#include "minigames/runners/road/road_path.hpp"
#include "shell/vibration/vibration.hpp"

namespace jelly_slice {
namespace {

using State = JS_Controller_State;

constexpr float kStepLength = 0.2f;  // of a part
constexpr int kBuiltAtOnce = 10;
// Squared, so a part goes once the jelly is about 1.73 units from it.
constexpr float kPartRemovalSqrDistance = 3;
constexpr int kNoRingsBefore = 5;  // parts 0..4 never carry rings
// The tutorial's halts: the part that opens each screen.
constexpr int kTutorialHalts[] = {5, 12, 31, 38};
constexpr float kKnifeRingGlow = 1.2f;  // a knife's ring glows brighter than its colour

}  // namespace

// ---- Rings

void JS_Ring::Init() {
  JS_Controller& game = *JS_Controller::Instance;
  JS_RoadGenerator& generator = *JS_RoadGenerator::Instance;
  if (ringType == JS_Ring_Type::Selector) {
    Handle<Node> pickup;
    switch (color) {
      case JS_RoadGenerator_Colors::Green: pickup = generator.takeShieldProtoform; break;
      case JS_RoadGenerator_Colors::Red: pickup = generator.takeSlimeProtoform; break;
      case JS_RoadGenerator_Colors::Key:
        // At most one key while hasKey stands. A failed roll leaves the flag down, so a later key
        // ring may try again; until then the ring stands empty.
        if (!game.hasKey && game.Random().Range(0, 100) < 75) {
          game.hasKey = true;
          pickup = generator.takeKeyProtoform;
        }
        break;
      default: break;
    }
    if (pickup) Instantiate(pickup, takeObjects)->SetLocalPosition({});
    if (const auto halo = node->GetInChildren<MeshRenderer>()) {
      if (const MaterialPtr material = generator.RingMaterial(halo->SharedMaterial(0), static_cast<int>(color))) {
        halo->SetMaterial(material);
      }
    }
  } else if (ringType == JS_Ring_Type::Ball) {
    if (mr) {
      if (const MaterialPtr material = generator.KnifeRingMaterial(mr->SharedMaterial(0), static_cast<int>(color))) {
        mr->SetMaterial(material);
      }
    }
    // The glow is set before this return, so a ring without a knife is coloured too.
    if (knifeType == JS_Knife_Type::None || knifeType == JS_Knife_Type::JumpToFinish) return;
    const auto index = static_cast<size_t>(knifeType);
    if (index < knifeProtoforms.size() && knifeProtoforms[index]) {
      Instantiate(knifeProtoforms[index], ringCenter)->SetLocalPosition({});
    }
  }
}

void JS_Ring::Take() {
  // A second call must do nothing, or one ring would be counted twice.
  if (ringType == JS_Ring_Type::Ball || isTaken_) return;  // knives act by contact
  isTaken_ = true;
  // The pickups of a selector ring are taken by the jelly's touch and pay for themselves; passing through the ring
  // counts towards the streak. A coin ring pays as the jelly passes over it.
  if (ringType == JS_Ring_Type::Coin && takeObjects) takeObjects->SetActive(false);  // its coin is gone
  JS_Controller::Instance->RingTake(*this, ringType != JS_Ring_Type::Selector);
}

// ---- Parts

void JS_Part::SetRings(std::vector<Handle<JS_Ring>> newRings) {
  rings = std::move(newRings);
  // The direction lives in moveDirRight_ and the speed is only a size; a negative one would push
  // the ring away from the end at which Update turns it.
  if (isMoveRing && speedMoveRing < 0) speedMoveRing = -speedMoveRing;
  for (const auto& ring : rings) ring->Init();
  // A moving ring swings exactly as far out as the jelly can be steered.
  moveMaxValue = JS_Ball::Instance->maxMoveX;
}

void JS_Part::StartPart() {
  JS_Controller& game = *JS_Controller::Instance;
  if (const auto tutorial = Tutorial::Instance; tutorial && tutorial->isTutorial) {
    for (int screen = 1; screen <= 4; ++screen) {
      // The index counts within a road: screen 1 opens on part 5, screen 2 on part 12.
      if (index != kTutorialHalts[screen - 1]) continue;
      tutorial->OpenScreen(screen, false, 0);
      game.state = State::S0_None;
      if (screen == 4) SliceManager::Instance->TutorialMedkit();
    }
  }
  if (isTouchGates) {
    SliceManager& jelly = *SliceManager::Instance;
    if (jelly.objectToCut) jelly.SetMaterial(*jelly.objectToCut->Get<SliceableCollider>()->mr);
    jelly.BreakShield(true);
    if (game.gates) game.gates->TestActionAlt();
    if (game.ball->isVibration) shell::Vibration::Vibrate(30, shell::VibrateAmplitude::Short);
  }
  if (isJumpHere) {
    game.ball->Hop(0.2f, 0.9f, false);
    game.canMove = false;
    if (game.barAndLevelLabels) game.barAndLevelLabels->SetActive(false);
    SliceManager::Instance->RotateCameraOnFinish();
  }
  // Compares the ring with the place the steering asks for, not with where the jelly's node
  // stands. With the default reach of 0.05, a ring at 0.1 is taken at a target of 0.06 but missed
  // at 0.04.
  const float targetX = game.currentRotationValue * game.ball->maxMoveX;
  for (const auto& ring : rings) {
    if (ring && std::abs(ring->node->LocalPosition().x - targetX) <= distanceTake) ring->Take();
  }
  if (type == JS_Part_Type::JumpToTarget) game.ball->Hop(0.08f, 1, true);
}

void JS_Part::EndPart() {
  // Score, removal and road count must each happen once per part, however often this is called.
  if (std::exchange(isEnded_, true)) return;
  JS_Controller& game = *JS_Controller::Instance;
  // Only marks the part: it stays in `parts` and in view until Update finds the jelly far enough
  // away.
  isNeedDestroy = true;
  game.SetCurrentScore(game.currentScore() + 1);
  JS_RoadGenerator::Instance->AddPartInDestroyList(this);
  JS_RoadGenerator::Instance->CheckNeedGenerateNextRoad();
  if (type == JS_Part_Type::JumpToTarget) {
    game.GameOver(true);
  } else if (type == JS_Part_Type::JumpToNext) {
    game.ChangeState(State::S4_JumpToNext);
    if (!std::exchange(isJumped, true)) ++game.roadsPassed;
  }
}

void JS_Part::DestroyPart() {
  // Leaves the list at once, while the node itself lingers until its delay has run out.
  if (const auto generator = JS_RoadGenerator::Instance) std::erase(generator->parts, Handle<JS_Part>(this));
  node->Destroy(5);
}

void JS_Part::Update() {
  if (isMoveRing && !rings.empty() && rings.front()) {
    // moveValue runs from -1 to 1, so a speed of 2 crosses the road in one second. Only the first
    // ring of the part moves.
    moveValue += (moveDirRight_ ? 1 : -1) * speedMoveRing * Time::Delta();
    if (moveValue >= 1) moveDirRight_ = false;
    if (moveValue <= -1) moveDirRight_ = true;
    // Drops the overshoot of a long frame: 1.03 becomes 1, and the direction has already been
    // turned.
    moveValue = std::clamp(moveValue, -1.f, 1.f);
    Vec3 position = rings.front()->node->LocalPosition();
    position.x = moveValue * moveMaxValue;
    rings.front()->node->SetLocalPosition(position);
  }
  if (isNeedDestroy && JS_Ball::Instance) {
    const Vec3 away = JS_Ball::Instance->node->Position() - node->Position();
    if (glm::dot(away, away) >= kPartRemovalSqrDistance) {
      // Cleared first, because the node outlives DestroyPart for a while and Update would
      // otherwise destroy it again every frame.
      isNeedDestroy = false;
      DestroyPart();
    }
  }
}

void JS_RandomRotation::Update() {
  const auto game = JS_Controller::Instance;
  if (!game || game->state == State::S0_None || game->state == State::S6_End) return;
  node->SetLocalRotation(node->LocalRotation() * Euler(customAxis * Time::Delta()));
}

// ---- The camera's path

Vec3 JS_CameraMoveController::GetPosition(Vec3 position) const {
  if (points.empty()) return position;
  if (position.z <= points.front().z) return points.front();
  for (size_t i = 1; i < points.size(); ++i) {
    const Vec3& ahead = points[i];
    // Takes the first point at or beyond the depth, so the points before it all lie behind
    // `position`. That holds even where the path steps back, as it may when a new road's first
    // points fall short of the last road's extra one.
    if (ahead.z < position.z) continue;
    const Vec3& behind = points[i - 1];
    const float span = ahead.z - behind.z;
    // Between depths 0.2 and 0.4, a position at 0.25 gives a point a quarter of the way along,
    // sideways and height included.
    return span > 1e-6f ? Lerp(behind, ahead, (position.z - behind.z) / span) : ahead;
  }
  return points.back();
}

// ---- The generator

MaterialPtr JS_RoadGenerator::RingMaterial(const MaterialPtr& look, int color) {
  const MaterialPtr source = GetMaterialColor(color);
  // A colour outside the list has no source, so this return also guards the index below.
  if (!source || !look) return {};
  ringMaterials_.resize(colorsMaterials_settings.size());
  MaterialPtr& made = ringMaterials_[static_cast<size_t>(color)];
  // Cached by colour alone: the first `look` given for a colour serves all later rings of it.
  if (!made) {
    // The colour's glow at full strength, shared by every ring of the colour.
    const Color glow = source->GetColor(runners::SR_MaterialEmission::kProperty);
    // Scales the strongest channel to 1 and keeps the hue: (0.5, 2, 1) becomes (0.25, 1, 0.5). The
    // floor keeps a black glow from dividing by zero.
    const float most = std::max({glow.r, glow.g, glow.b, 1e-4f});
    made = look->Clone();
    made->SetColor(Color(glow.r / most, glow.g / most, glow.b / most, std::min(glow.a / most, 1.f)));
  }
  return made;
}

MaterialPtr JS_RoadGenerator::KnifeRingMaterial(const MaterialPtr& look, int color) {
  const MaterialPtr source = GetMaterialColor(color);
  if (!source || !look) return {};
  knifeRingMaterials_.resize(colorsMaterials_settings.size());
  MaterialPtr& made = knifeRingMaterials_[static_cast<size_t>(color)];
  if (!made) {
    // Works on a clone, so the shared material keeps its own glow.
    made = look->Clone();
    made->SetColor(runners::SR_MaterialEmission::kProperty,
                   source->GetColor(runners::SR_MaterialEmission::kProperty) * kKnifeRingGlow);
  }
  return made;
}

MaterialPtr JS_RoadGenerator::GetMaterialColor(int color) const {
  return color >= 0 && color < static_cast<int>(colorsMaterials_settings.size())
             ? colorsMaterials_settings[static_cast<size_t>(color)]
             : MaterialPtr{};
}

void JS_RoadGenerator::Init() {
  // First of all, or a road still streaming would go on adding parts to the lists emptied below.
  StopAllRoutines();
  if (const auto game = JS_Controller::Instance) game->isLastBasicRoad = false;
  howManyRoadsWasGenerated = 0;
  DestroyAllParts(true);
  if (const auto path = JS_CameraMoveController::Instance) path->Clear();
  for (const auto& part : std::exchange(firstParts, {})) {
    if (part) part->node->Destroy();
  }
  if (const auto target = JS_Target::Instance) target->node->Destroy();
}

void JS_RoadGenerator::SpawnTarget() {
  if (!targetProtoform || parts.empty() || !parts.back()) return;
  const Handle<JS_Part> last = parts.back();
  const Handle<Node> target = Instantiate(targetProtoform, last->node);
  target->SetLocalPosition({0, 0, last->partLength / 2});
  target->SetActive(true);
}

// The handle comes by value, so erasing from `parts` cannot pull it away even if the caller passed
// an element of that list.
void JS_RoadGenerator::DestroyPart(Handle<JS_Part> part) {
  if (!part) return;
  std::erase(parts, part);
  part->node->Destroy(5);
}

void JS_RoadGenerator::DestroyAllParts(bool isImmediately) {
  // A part that has ended but is still near stands in both lists.
  for (auto* list : {&parts, &forDelete}) {
    for (const auto& part : *list) {
      if (!part) continue;
      part->node->SetActive(false);  // or the old road would stand under the new one for a frame
      part->node->Destroy(isImmediately ? 0.01f : 2 + Random::Range(-0.3f, 0.3f));
    }
    list->clear();
  }
}

void JS_RoadGenerator::Generate(Vec3 startPosition, bool isClear) {
  endPosition = startPosition;
  isGeneratingNow = true;
  countGeneratedParts = 0;
  // Forgets the parts without destroying their nodes.
  if (isClear) parts.clear();
  JS_Controller& game = *JS_Controller::Instance;
  // Decided before any part is built, since GenerateMesh shapes the road's end by it. Of three
  // roads, the one built at a count of 2 is the last; at 3 nothing is built.
  if (howManyRoadsWasGenerated >= RoadCount() - 1) game.isLastBasicRoad = true;
  if (howManyRoadsWasGenerated >= RoadCount()) {
    isGeneratingNow = false;
    return;
  }
  countNeedGenerateParts = static_cast<int>(levelConfig.roads[howManyRoadsWasGenerated].platforms.size());
  roadPathVectors = runners::RoadPath(countNeedGenerateParts, runners::RoadPathShape::JellySlice(), game.Random());
  // A road of 25 parts gets 10 here and the other 15 from the routine. A road of 10 or fewer still
  // needs the routine, which closes the build.
  for (int j = 0; j < std::min(countNeedGenerateParts, kBuiltAtOnce); ++j) GenerateMesh(roadPathVectors[j]);
  StartRoutine(Stream_Cor(), "stream");
}

Routine JS_RoadGenerator::Stream_Cor() {
  co_await EndOfFrame();
  co_await EndOfFrame();
  for (int j = kBuiltAtOnce; j < countNeedGenerateParts; ++j) {
    co_await Seconds(0.03f);
    GenerateMesh(roadPathVectors[j]);
  }
  co_await Seconds(0.05f);
  isGeneratingNow = false;
  // Raised only after the last part, because GenerateMesh reads it as the index of the road in
  // hand.
  ++howManyRoadsWasGenerated;
}

void JS_RoadGenerator::GenerateMesh(Vec3 step) {
  JS_Controller& game = *JS_Controller::Instance;
  const int k = countGeneratedParts;
  const bool isLast = k + 1 == countNeedGenerateParts;
  const Handle<Node> node = Instantiate(isLast ? partJumperProtoform : partProtoform, partsParent);
  node->SetActive(true);
  node->SetPosition(endPosition);
  node->SetRotation(LookRotation(step, kUp));
  const Handle<JS_Part> part = node->Get<JS_Part>();
  if (howManyRoadsWasGenerated == 0 && k < 3) firstParts.push_back(part);
  part->partSpeedProgress = 1.2f * levelConfig.speedEarth;
  part->index = k;
  part->road = howManyRoadsWasGenerated;

  const JS_Platform& platform = *levelConfig.roads[howManyRoadsWasGenerated].platforms[k];
  // Whatever ring the config gives the opening parts or the jumper is ignored.
  if (k >= kNoRingsBefore && !isLast) SpawnRings(*part, platform);
  if (k == 0 && startProtoform) Instantiate(startProtoform, node)->SetLocalPosition({});
  if (k == countNeedGenerateParts - 2 && endProtoform) {
    const Handle<Node> end = Instantiate(endProtoform, node);
    end->SetLocalPosition({});
    // A road that another follows ends in a line of slime, and without the finish's mark.
    if (!game.isLastBasicRoad) {
      // Sets the world rotation, so the line stays square to the level even where the path has
      // turned the part.
      if (slimeLineProtoform) Instantiate(slimeLineProtoform, node)->SetRotation(Quat(1, 0, 0, 0));
      if (end->ChildCount() > 0) end->Child(0)->SetActive(false);
    }
  }

  // With a chunk of 8, parts 0, 8, 16 and so on draw. The meshes come from the planned steps, so
  // they may cover parts that are not built yet.
  if (edgeChunk > 0 && k % edgeChunk == 0 && mats.size() > 2) {
    if (edgeMesh) AddMesh(node, "edge", Chunk(edgeMesh, k, true), mats[2]);
    if (surfaceMesh && !isLast) AddMesh(node, "road", Chunk(surfaceMesh, k, false), mats[0]);
  }

  if (const auto path = JS_CameraMoveController::Instance) {
    const Vec3 point = node->Position() + node->Rotation() * cameraPositionsOffset;
    // One point before the start, so that the path already has a stretch leading up to the first
    // part.
    if (k == 0) path->AddVector(point - Vec3(0, 0, kStepLength));
    path->AddVector(point);
    if (isLast) {
      // GetPosition stops at the last point, so the path must run on past the road: 1.8 units
      // after the final road, one unit after any other.
      const int extra = game.isLastBasicRoad ? 9 : 1;
      const float spacing = game.isLastBasicRoad ? kStepLength : 1.f;
      for (int i = 1; i <= extra; ++i) path->AddVector(point + Vec3(0, 0, spacing * static_cast<float>(i)));
    }
  }
  parts.push_back(part);
  ++countGeneratedParts;
  if (isLast) {
    lastPartStart_ = node->Position();
    // This type is what makes EndPart finish the game as won.
    if (game.isLastBasicRoad) part->type = JS_Part_Type::JumpToTarget;
  }
  endPosition = node->Position() + step;
}

MeshPtr JS_RoadGenerator::Chunk(const MeshPtr& part, int k, bool isJumperToo) const {
  // The parts ahead follow the path from here: each starts where the last ended, turned toward its step.
  std::vector<Shapes::Piece> pieces;
  // Undoes part k's own turn, since the mesh hangs under that part and its pieces must be in its
  // space.
  const Quat back = glm::inverse(LookRotation(roadPathVectors[static_cast<size_t>(k)], kUp));
  Vec3 at{0};
  // For k = 16 in a road of 20 parts and chunks of 8, the edge covers parts 16 to 19 and the
  // surface 16 to 18.
  const int end = std::min(k + edgeChunk, countNeedGenerateParts - (isJumperToo ? 0 : 1));
  for (int j = k; j < end; ++j) {
    const Vec3 step = roadPathVectors[static_cast<size_t>(j)];
    pieces.push_back({.mesh = part, .position = back * at, .eulerAngles = ToEuler(back * LookRotation(step, kUp))});
    at += step;
  }
  return Shapes::Combine(pieces);
}

void JS_RoadGenerator::SpawnRings(JS_Part& part, const JS_Platform& platform) {
  const RingsCondition_Settings& lanes = LanesOf(platform.ringsCondition);
  std::vector<Handle<JS_Ring>> rings;
  for (int j = 0; j < kLanes; ++j) {
    if (!lanes.bools[j]) continue;
    const Handle<Node> protoform = platform.ringType == JS_Ring_Type::Coin       ? ringCoinProtoform
                                   : platform.ringType == JS_Ring_Type::Selector ? ringSelectorProtoform
                                                                                 : ringBallProtoform;
    const Handle<Node> node = Instantiate(protoform, part.node);
    node->SetActive(true);
    float x = part.offsets_X_For3Colors.at(j);
    // A lone middle ring may stand off centre: a placement of -1 puts it at -0.13.
    if (platform.ringsCondition == JS_RoadGenerator_RingsCondition::RC_010) x = platform.placement * 0.13f;
    node->SetLocalPosition({x, 0, part.partLength / 2});
    node->SetLocalRotation({});
    const Handle<JS_Ring> ring = node->Get<JS_Ring>();
    ring->ringType = platform.ringType;
    ring->color = LaneColor(platform, j);
    ring->knifeType = platform.knifeType;
    if (platform.knifeType == JS_Knife_Type::JumpToFinish) {
      part.isJumpHere = true;
      if (jellyJumper) Instantiate(jellyJumper, part.node)->SetLocalPosition({0, 0, part.partLength / 2});
    }
    if (platform.knifeType == JS_Knife_Type::Gate) part.isTouchGates = true;
    rings.push_back(ring);
  }
  if (lanes.isMove) {
    part.isMoveRing = true;
    part.speedMoveRing = platform.moveSpeed;
  }
  // Comes last: SetRings calls Init, which reads the type, colour and knife set above, and it
  // corrects the sign of the speed set just before.
  part.SetRings(std::move(rings));
}

void JS_RoadGenerator::CheckNeedGenerateNextRoad() {
  // While a road is still streaming the request is dropped; the next part to end asks again.
  if (isGeneratingNow || howManyRoadsWasGenerated >= RoadCount() || !JS_Ball::Instance) return;
  const Vec3 away = endPosition - JS_Ball::Instance->node->Position();
  // Measured to the end of the last part built; the default of 10 is about 3.16 units.
  if (glm::dot(away, away) > generateNextRoadSqrDistance) return;
  // Starts from where the jumper begins, not where it ends, and keeps the current parts listed.
  Generate(lastPartStart_ + jumpVector, false);
}

}  // namespace jelly_slice
