/*
 * Moves the vertices of the cloth body under fingers, springs and effects. In a frame, Update
 * releases vertices of lifted fingers, clears the marks and runs the effects; AddDeformingForce
 * then marks and places the held vertices; LateUpdate adds the water forces, springs the free
 * vertices home and writes the mesh. Vertices are handled by index, so the lists must match the
 * mesh, which Init sees to for those it fills. Border vertices never leave their rest positions.
 */
#include "hub/slime/cloth/mesh_deformer.hpp"

#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/input/input.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh.hpp"

namespace Zib {
namespace {

constexpr float kPressSpeed = 6;
// Squared, as the other limits on distance are: 4 reaches 2 units, while the default radius of 2
// reaches about 1.4.
constexpr float kWaterFingerRadiusSquared = 4;
constexpr float kReachSquared3d = 4;

bool IsTouching(int finger) { return std::ranges::count(Input::Fingers(), finger, &Finger::id) > 0; }

float ToTenths(float value) { return RoundToInt(value * 10) / 10.0f; }

// Fires at most once a call, and restarts from the full period however late it is. A timer that
// begins at 0 fires on its first call.
bool IsDue(float& timer, float period) {
  timer -= Time::Delta();
  if (timer > 0) return false;
  timer = period;
  return true;
}

}  // namespace

void AdditionalSettings::CalculateDistanceForWave() {
  // Must come first, as the deformer writes the distances into whichever settings `adds` holds.
  MeshDeformer::Instance->adds = this;
  MeshDeformer::Instance->CalculateDistanceForWave();
}

// Starts the body afresh from the renderer's current mesh: at rest, without speed, and held by no
// finger. It has to run again whenever that mesh is replaced.
void MeshDeformer::Init() {
  deformingMesh = node->Get<ClothRenderer>()->mesh;
  displacedVertices = originalVertices = local_originalVertices = deformingMesh->Positions();
  if (tr) {
    for (Vec3& rest : local_originalVertices) rest = tr->InverseTransformPoint(node->TransformPoint(rest));
  }
  vertexVelocities.assign(Count(), {});
  fingerDelta.assign(Count(), {});
  isVertexUnderFinger.assign(Count(), false);
  fingerId.assign(Count(), -1);
  repulsionValues.assign(Count(), 0);
  // Keeps the flags that the grid has set; vertices without one count as not pinned.
  isVertexBorder.resize(Count());
}

void MeshDeformer::SetSettings(const SlimeSetting& _settings) {
  springForce = _settings.springForce;
  sqrMagn_stopFollowToFingerLength = _settings.followFinger;
  isActiveMove = _settings.isActiveTouchMove;
  damping = _settings.damping;
  isWater = _settings.isWater;
  // A factor of 0 leaves the last one in place.
  if (_settings.waterFactor != 0) waterFactor = _settings.waterFactor;
  if (isWater) sqrMagn_FingerRadius = kWaterFingerRadiusSquared;
  isWater2 = _settings.isWater2;
  if (_settings.waterFactor2 != 0) waterFactor2 = _settings.waterFactor2;
  is3d = _settings.is3d;
  adds = _settings.additionalSettings;
}

bool MeshDeformer::MeshTouched() const { return std::ranges::count(isVertexUnderFinger, true) > 0; }

void MeshDeformer::AddDeformingForce(Vec3 worldPoint, float /*force*/, int finger) {
  const Vec3 point = node->InverseTransformPoint(worldPoint);
  for (int i = 0; i < Count(); ++i) {
    if (isVertexBorder[i]) continue;
    if (is3d) {
      AddForceToVertex_3d(i, worldPoint, finger);
    } else {
      AddForceToVertex(i, displacedVertices[i], originalVertices[i], point, finger);
    }
  }
}

void MeshDeformer::AddForceToVertex_3d(int i, Vec3 worldPoint, int finger) {
  Vec3 vertex = tr->InverseTransformPoint(node->TransformPoint(displacedVertices[i]));
  // Only the way sideways counts against letting go here.
  const Vec3 rest{Vec2(local_originalVertices[i]), vertex.z};
  AddForceToVertex(i, vertex, rest, tr->InverseTransformPoint(worldPoint), finger);
  // `vertex` is a copy in the space of `tr`, so a held one has to be written back.
  if (isVertexUnderFinger[i]) displacedVertices[i] = node->InverseTransformPoint(tr->TransformPoint(vertex));
}

// The first finger to reach a vertex owns it until it is let go. The first press only records the
// grip, so the vertex doesn't jump; later ones move it with the finger and press it deeper.
void MeshDeformer::AddForceToVertex(int i, Vec3& vertex, Vec3 rest, Vec3 point, int finger) {
  if (fingerId[i] != -1 && fingerId[i] != finger) return;
  // Depth is left out, so a vertex that is already pressed down stays within reach.
  const float squaredDistance = SqrLength(Vec2(vertex - point));
  if (squaredDistance >= sqrMagn_FingerRadius) return LetGo(i);
  fingerId[i] = finger;
  if (is3d && squaredDistance >= kReachSquared3d) return;
  // With a followFinger of 9, a vertex lets go once it is more than 3 units from rest. It can be
  // taken again after it has sprung back.
  if (SqrLength(vertex - rest) > sqrMagn_stopFollowToFingerLength) return LetGo(i);

  isVertexUnderFinger[i] = true;
  Vec3& grip = fingerDelta[i];
  // A zero grip stands for none, which is why LetGo clears it.
  if (SqrLength(grip) < 1e-10f) {
    grip = {Vec2(vertex - point), vertex.z};
    return;
  }
  // Sinks 0.12 units in a frame of 0.02 seconds, and stops once it is past the finger's depth.
  if (grip.z <= point.z) grip.z += kPressSpeed * Time::Delta();
  vertex = {isActiveMove ? Vec2(point + grip) : Vec2(vertex), grip.z};
}

void MeshDeformer::LetGo(int i) {
  fingerId[i] = -1;
  fingerDelta[i] = {};
}

void MeshDeformer::Update() {
  // Must run before the marks are cleared. In the frame a finger lifts, its vertices still carry
  // last frame's marks, so they get one kick here, and FixFingerId skips them until the next
  // frame.
  if (adds && adds->isFingerUpForce) FingerUpUpdate();
  FixFingerId();
  isVertexUnderFinger.assign(Count(), false);
  if (!adds) return;
  if (adds->isClickWave) {
    adds->timerDuration -= Time::Delta();
    if (adds->timerDuration <= 0) adds->isWave = false;
  }
  if (adds->isWave) WaveUpdate();
  if (adds->isWorms) WormsUpdate();
  if (adds->isBubbles) BubblesUpdate();
}

void MeshDeformer::FingerUpUpdate() {
  for (int i = 0; i < Count(); ++i) {
    if (isVertexUnderFinger[i] && !IsTouching(fingerId[i])) vertexVelocities[i].z -= adds->fingerUpForce;
  }
}

void MeshDeformer::FixFingerId() {
  for (int i = 0; i < Count(); ++i) {
    if (isVertexUnderFinger[i] || fingerId[i] == -1 || IsTouching(fingerId[i])) continue;
    LetGo(i);
    if (!adds || !adds->isClickWave || adds->isWave) continue;
    // The first vertex let go sets the centre of the wave; the others find it running and don't
    // restart it.
    adds->isWave = true;
    adds->timerDuration = adds->timeDurationWave;
    adds->wavePoint->SetPosition(node->TransformPoint(displacedVertices[i]));
    CalculateDistanceForWave();
  }
}

void MeshDeformer::CalculateDistanceForWave() {
  adds->distanceToWavePoint.resize(Count());
  for (int i = 0; i < Count(); ++i) {
    // Measured once, when the wave starts, so its rings stay put while the vertices move.
    adds->distanceToWavePoint[i] =
        ToTenths(Distance(node->TransformPoint(displacedVertices[i]), adds->wavePoint->Position()));
  }
}

void MeshDeformer::WaveUpdate() {
  const AdditionalSettings& wave = *adds;
  const float phase = wave.sinParameter_Time * ToTenths(Time::Now());
  for (int i = 0; i < Count(); ++i) {
    if (!IsFree(i)) continue;
    // A sawtooth, not a sine. fmod keeps the sign of its dividend, so with -3 and -0.8 it lies
    // between -2 and 0. At time 1 and distance 1.5 the sum is -4.2, the tooth -0.2, and an inverse
    // wave adds 0.8 amplitudes to z.
    const float tooth = std::fmod(phase + wave.distanceToWavePoint.at(i) * wave.sinParameter_Dist, 2.0f);
    displacedVertices[i].z += (tooth + (wave.isInverse ? 1 : -1)) * wave.waveAmplitude;
  }
}

void MeshDeformer::WormsUpdate() {
  if (IsDue(worms_Timer, adds->wormsTime)) Worms();
}

void MeshDeformer::Worms() {
  for (int i = 0; i < Count(); ++i) {
    if (IsFree(i)) vertexVelocities[i] += Random::OnUnitSphere() * adds->wormsForce;
  }
}

void MeshDeformer::BubblesUpdate() {
  if (IsDue(bubbles_Timer, adds->bubblesTime)) Bubbles();
}

// Pushes a random vertex and its first ring one way and the second ring half as hard the other
// way, which raises a bump with a rim around it.
void MeshDeformer::Bubbles() {
  const int centre = Random::Range(0, Count());
  const Vec3 push = kForward * adds->bubblesForce;
  vertexVelocities[centre] += 2.0f * push;
  AddVelocityForNeighbors(centre, 2.0f * push);
  AddVelocityForNeighbors_2(centre, -push);
}

void MeshDeformer::Push(const VertexNeighbors& ring, Vec3 velocity) {
  for (const int neighbor : ring.neighborsIndexes) {
    if (IsFree(neighbor)) vertexVelocities[neighbor] += velocity;
  }
}

void MeshDeformer::LateUpdate() {
  // The water forces only change velocities, so all of them come before UpdateVertex turns
  // velocity into movement.
  if (isWater) SharePositions();
  if (isWater2) ShareVelocities();
  for (int i = 0; isWater && i < Count(); ++i) {
    if (!isVertexBorder[i]) Repel(i);
  }
  for (int i = 0; i < Count(); ++i) {
    if (IsFree(i)) UpdateVertex(i);
  }
  // Writes into the mesh the renderer holds, which is the one that Cloth trails.
  deformingMesh->EditPositions() = displacedVertices;
  if (isSmoothnessFix) UpdateGloss();
}

void MeshDeformer::SharePositions() {
  const float share = waterFactor * Time::Delta();
  for (int i = 0; i < Count(); ++i) {
    if (!IsFree(i)) continue;
    for (const int n : vertexNeighbors.at(i).neighborsIndexes) {
      // Pinned and held neighbours pull as well, so a pressed vertex drags the water around it
      // along.
      vertexVelocities[i] += (displacedVertices.at(n) - displacedVertices[i]) * share;
    }
  }
}

void MeshDeformer::ShareVelocities() {
  const float share = waterFactor2 * Time::Delta();
  for (int i = 0; i < Count(); ++i) {
    if (!IsFree(i)) continue;
    for (const int n : vertexNeighbors.at(i).neighborsIndexes) {
      // Only sideways speed is passed on. Velocities change in place, so later vertices already
      // see the new ones of earlier neighbours.
      if (IsFree(n)) vertexVelocities[i] += Vec3(Vec2(vertexVelocities[n]) * share, 0);
    }
  }
}

// The repulsion spreads from the fingers, a ring a step, and wears off every twentieth frame.
void MeshDeformer::Repel(int i) {
  // 0 or less is no repulsion, 1 is a vertex under a finger, and each step away from it adds one.
  int& value = repulsionValues[i];
  if (isVertexUnderFinger[i]) {
    value = 1;
    return;
  }
  for (const int n : vertexNeighbors.at(i).neighborsIndexes) {
    if (value <= 0 && repulsionValues.at(n) > 0) value = repulsionValues[n] + 1;
    if (!isVertexUnderFinger[n] && value <= 0) continue;
    // Counts down once for each neighbour that gets this far, so a 3 can run out at the third one
    // and be set again from a later neighbour.
    if (Time::FrameCount() % 20 == 0) --value;
    const Vec2 gap = 4.0f * Vec2(displacedVertices[n] - displacedVertices[i]);
    // Neighbours 0.4 apart give a gap of 1.6, squared 2.56, which is over a limit of 0.4, so a
    // sheet at rest isn't pushed. Next to a held vertex the limit is 20, or about 1.1 units.
    if (SqrLength(gap) <= repulsionSqrDist * (isVertexUnderFinger[n] ? 50 : 1)) {
      vertexVelocities[i] += Vec3(-21.0f * gap, 1) * repulsionFactor;
    }
  }
}

void MeshDeformer::UpdateVertex(int i) {
  const float dt = Time::Delta();
  Vec3& velocity = vertexVelocities[i];
  // One unit from rest, with a force of 20, damping of 5 and a frame of 0.02 seconds, the speed
  // becomes -0.4, then -0.36 after damping, and the vertex moves back by 0.0072.
  velocity -= (displacedVertices[i] - originalVertices[i]) * (uniformScale * springForce * dt);
  velocity *= 1 - damping * dt;
  displacedVertices[i] += velocity * (dt / uniformScale);
}

void MeshDeformer::UpdateGloss() {
  // Sums over the whole mesh, so many small dents dull the slime as one deep one does. The gloss
  // stays near the band from 0.99 to 1, which takes half a second to cross.
  float strain = 0;
  for (int i = 0; i < Count(); ++i) strain += SqrLength(displacedVertices[i] - originalVertices[i]);
  const MaterialPtr mat = node->Get<ClothRenderer>()->OwnMaterial();
  const float gloss = mat->GetFloat("_Glossiness");
  const float change = 0.02f * Time::Delta();
  if (strain >= 3 && gloss > 0.99f) mat->SetFloat("_Glossiness", gloss - change);
  if (strain < 3 && gloss < 1) mat->SetFloat("_Glossiness", gloss + change);
}

}  // namespace Zib
