/*
 * Simulates slime as a sheet of vertices joined by springs, with its border held in place.
 * Initialize lays out the sheet and the order of its springs, and has to run before Step. Each
 * Step lets the fingers move and press vertices, applies velocities, relaxes the springs and then
 * renews normals and texture coordinates. `posNew` holds the current positions, while `posPrev` is
 * what a finger reads as it writes new ones. Depth grows away from the viewer.
 */
#include "hub/slime/soft_body.hpp"

#include <algorithm>
#include <bit>
#include <cmath>
#include <glm/geometric.hpp>
#include <numeric>

#include "engine/core/random.hpp"

namespace hub {
namespace {

constexpr float kFingerReach = 1.4f;  // In finger radii.
constexpr float kSubStepLength = 0.4f;
constexpr float kMostSubSteps = 5;
constexpr float kHoldingWeight = 0.25f;
constexpr float kDeepest = 6;
constexpr float kFarSpringStrength = 0.7f;

float Square(float value) { return value * value; }

float SquaredDistance(glm::vec2 a, glm::vec2 b) { return Square(a.x - b.x) + Square(a.y - b.y); }

// Guesses from the bits of the float and refines once, to within about 0.2 percent. For 0 it gives
// a huge but finite number, so a spring of no length gets a pull of 0 rather than NaN.
float FastInverseSqrt(float value) {
  const float guess = std::bit_cast<float>(0x5F3759DF - (std::bit_cast<int>(value) >> 1));
  return guess * (1.5f - 0.5f * value * guess * guess);
}

// The middle, down to 0, then the rest upwards.
std::vector<int> CentreOut(int count) {
  // For 5 the order is 2, 1, 0, 3, 4. The count must be at least 1.
  std::vector<int> order(count);
  std::iota(order.begin(), order.end(), 0);
  std::reverse(order.begin(), order.begin() + count / 2 + 1);
  return order;
}

}  // namespace

void SoftBody::Initialize() {
  const int count = slimeMaxX * slimeMaxY;
  posOrig.clear();
  uvs.clear();
  triangles.clear();
  vecData.assign(count, {});
  isVertexUnderFinger.assign(count, false);
  normals.resize(count);
  knots.resize(count);

  for (int y = 0; y < slimeMaxY; ++y) {
    for (int x = 0; x < slimeMaxX; ++x) {
      const glm::vec2 uv{x / (slimeMaxX - 1.0f), y / (slimeMaxY - 1.0f)};
      // Far corners would go negative, hence the bound below. In the middle the root is 0.6 of
      // `slimeMaxX`, which lifts the sheet towards the viewer by 0.006 of its width.
      const float dome = Square(0.6f * slimeMaxX) - Square(x - slimeMaxX / 2) - Square(y - slimeMaxY / 2);
      posOrig.emplace_back(uv.x * xSize - xSize / 2, uv.y * ySize - ySize / 2,
                           -xSize * std::sqrt(std::max(0.0f, dome)) / slimeMaxX * 0.01f);
      uvs.push_back(uv);
    }
  }
  // A second pass, because rest lengths need the positions of vertices that come later in the
  // grid.
  for (int y = 0; y < slimeMaxY; ++y) {
    for (int x = 0; x < slimeMaxX; ++x) {
      const std::uint32_t a = getIndex_fromXY(x, y);
      const std::uint32_t above = a + slimeMaxX;
      const bool isLast = x == slimeMaxX - 1 || y == slimeMaxY - 1;
      if (!isLast) triangles.insert(triangles.end(), {a, above, above + 1, above + 1, a + 1, a});
      vecData[a].isPermanentlyFixed = isLast || x == 0 || y == 0;
      // Springs lead only to higher columns and rows, so each pair is joined once. Those of span 2
      // skip a vertex and resist bending.
      for (const int span : {1, 2}) {
        const float strength = span == 1 ? 1 : kFarSpringStrength;
        AddConstraint(x, y, x + span, y, strength);
        AddConstraint(x, y, x, y + span, strength);
        AddConstraint(x, y, x + span, y + span, strength);
      }
    }
  }
  // The ripple comes after the rest lengths, which leaves the sheet slightly taut.
  for (int i = 0; i < count; ++i) {
    posOrig[i].z += 0.2f * std::sin((i % slimeMaxX + i / slimeMaxX) / 10.0f);
  }
  // Sheet and springs start from the rippled shape; the normals below are taken from these
  // positions.
  posNew = posPrev = posOrig;
  isRefractionWasChanged = false;
  ScheduleSprings();
  RecalulateNormals();
}

void SoftBody::AddConstraint(int x1, int y1, int x2, int y2, float strength) {
  if (x2 >= slimeMaxX || y2 >= slimeMaxY) return;
  const int from = getIndex_fromXY(x1, y1);
  const int to = getIndex_fromXY(x2, y2);
  vecData[from].constraints.push_back({to, glm::distance(posOrig[from], posOrig[to]), strength});
}

// Springs act from the centre outwards, each on what the one before has moved, so the processor
// would wait for every single one. Sorting them into waves of springs that share no vertex lets it
// overlap them. Every vertex still meets its springs in the same order: the result is identical.
void SoftBody::ScheduleSprings() {
  std::vector<std::vector<Spring>> waves;
  std::vector<std::size_t> nextWave(vecData.size(), 0);
  const std::vector<int> columns = CentreOut(slimeMaxX);
  for (const int y : CentreOut(slimeMaxY)) {
    for (const int x : columns) {
      const int from = getIndex_fromXY(x, y);
      for (const Constraint& to : vecData[from].constraints) {
        // The first wave in which both ends are free. With springs A-B, B-C and D-E the waves are
        // 0, 1 and 0, so D-E moves ahead of B-C, with which it shares no vertex.
        const std::size_t wave = std::max(nextWave[from], nextWave[to.i]);
        if (wave == waves.size()) waves.emplace_back();
        waves[wave].push_back({from, to});
        nextWave[from] = nextWave[to.i] = wave + 1;
      }
    }
  }
  springs.clear();
  for (const auto& wave : waves) springs.insert(springs.end(), wave.begin(), wave.end());
}

// The motion advances by one fixed tick per call, whatever `deltaTime` is; within Step, that only
// reaches the easing of `curPhysicsSpeed`.
void SoftBody::Step(std::span<const SlimeFinger> fingers, float deltaTime) {
  lastDeltaTime = deltaTime;
  std::ranges::fill(isVertexUnderFinger, false);
  // Holds last for a single step, so a vertex is free again as soon as no finger renews its hold.
  for (VectorData& vertex : vecData) vertex.isCurrentlyFixed = vertex.isPermanentlyFixed;
  for (const SlimeFinger& finger : fingers) Drag(finger);
  Integrate();
  ApplyStretch();
  RecalulateNormals();
  const float kept = std::clamp(LerpTimeFactor(0.8f), 0.0f, 1.0f);
  curPhysicsSpeed = physicsSpeed + (curPhysicsSpeed - physicsSpeed) * kept;
}

// Every sub-step starts from the same positions, so the last one places the vertices while the
// marks and kicks of all of them count. A vertex writes only to itself, so their order is free.
void SoftBody::Drag(const SlimeFinger& finger) {
  // The current positions become the ones to read. With several fingers, each starts from what the
  // one before has left.
  posNew.swap(posPrev);
  const glm::vec3 way = finger.current - finger.last;
  // A way of 1.0 takes 3 sub-steps, at 0, 1/3 and 2/3 of it. At least one always runs, and it has
  // to, as `posNew` holds stale positions after the swap.
  const float subSteps = std::clamp(std::ceil(glm::length(way) / kSubStepLength), 1.0f, kMostSubSteps);
  const float reachSquared = Square(fingerRadius) * kFingerReach * kFingerReach;
  for (int s = 0; s < subSteps; ++s) {
    const glm::vec2 fingerPos = finger.last + way * static_cast<float>(s) / subSteps;
    posNew = posPrev;
    // Leaves out the border, which stays in place and lacks some of the neighbours FingerTouch
    // reads.
    for (int y = 1; y < slimeMaxY - 1; ++y) {
      for (int i = getIndex_fromXY(1, y), end = i + slimeMaxX - 2; i < end; ++i) {
        const float distance = SquaredDistance(posPrev[i], fingerPos);
        if (distance <= reachSquared) FingerTouch(finger.up, i, distance / reachSquared, way);
      }
    }
  }
}

// `reach` is the squared distance from the finger: 0 at its centre, 1 where it ends.
void SoftBody::FingerTouch(bool up, int i, float reach, glm::vec2 fingerDistance) {
  if (reach < 0.2f) isVertexUnderFinger[i] = true;
  // The root times the reach is the distance in finger radii. With a `fingerStrength` of 0 the
  // weight is about 0.95 at the centre, 0.5 at half a radius and 0.05 at one radius.
  const float falloff = (1 - kFingerReach * std::sqrt(reach)) * (fingerStrength + 1) - 0.5f;
  const float weight = 1 / (1 + std::exp(-6 * falloff));
  if (up) return Release(i, weight);

  const glm::vec3 pos = posPrev[i];
  vecData[i].isCurrentlyFixed = weight > kHoldingWeight && isFixedDuringSwipe;
  glm::vec2 target = glm::vec2(pos) + fingerDistance * weight;
  // An overstretched vertex stays where it is sideways but is still pressed down; one that would
  // fold is not moved at all.
  if (IsOverstretched(i, target)) target = pos;
  if (isFlipProtection && WouldFold(i, target)) return;

  const float pushed = weight * fingerPressStrength + pos.z;
  // The cap stops a resting finger from sinking in further with every step. A negative press
  // strength pulls towards the viewer, so the limit then works from the other side.
  const float cap = (0.5f * weight + 0.5f) * fingerPressStrength * 3.4f;
  const float pressed = fingerPressStrength > 0 ? std::min(cap, pushed) : std::max(cap, pushed);
  const float eased = pressed + (pos.z - pressed) * 0.7f;
  const float around = posPrev[i + 1].z + posPrev[i - 1].z + posPrev[i + slimeMaxX].z + posPrev[i - slimeMaxX].z;
  // With a press of 0.6 at full weight on a flat sheet, `eased` is 0.18, and the four neighbours
  // at 0 bring the new depth to 0.108.
  posNew[i] = {target, (6 * eased + around) / 10};
}

void SoftBody::Release(int i, float weight) {
  if (weight <= kHoldingWeight) return;
  const float depth = posPrev[i].z;
  float stickiness = materialStickiness;
  if (depth > 0) {
    if (pokeEffect > 0.01f && weight > 0.7f) {
      // A poke throws the vertex along y and takes away stickiness. If that turns negative, the
      // kick below drives the vertex deeper instead of back to the viewer.
      vecData[i].velocity.y += depth * pokeEffect * 0.05f;
      stickiness -= pokeEffect;
    }
    stickiness += depth * stickiness * 0.15f;
  }
  vecData[i].velocity.z += -2 * curPhysicsSpeed * stickiness;
}

bool SoftBody::IsOverstretched(int i, glm::vec2 target) const {
  const auto isTooFar = [&](int step, float sizeSquared) {
    // The limit is a share of the whole sheet, not of the spacing: 0.08 on a sheet 5 wide allows
    // 0.4 between neighbours.
    const float limit = sizeSquared * Square(relativeMovementConstraint);
    return SquaredDistance(target, posPrev[i + step]) > limit || SquaredDistance(target, posPrev[i - step]) > limit;
  };
  return isTooFar(1, xSizeSQR) || isTooFar(slimeMaxX, ySizeSQR);
}

bool SoftBody::WouldFold(int i, glm::vec2 target) const {
  // The corners of the six triangles around the vertex, with the first repeated to close the ring.
  // Seen from an unfolded place each pair turns clockwise, so a positive cross product means a
  // flipped triangle.
  const int clockwise[] = {1, -slimeMaxX, -slimeMaxX - 1, -1, slimeMaxX, slimeMaxX + 1, 1};
  for (int k = 0; k < 6; ++k) {
    const glm::vec2 p = glm::vec2(posPrev[i + clockwise[k]]) - target;
    const glm::vec2 q = glm::vec2(posPrev[i + clockwise[k + 1]]) - target;
    if (p.x * q.y - q.x * p.y > 0) return true;
  }
  return false;
}

// Only the depth is pulled home directly; sideways, that is the springs' work.
void SoftBody::Integrate() {
  const float decay = curPhysicsSpeed > physicsSpeed * 1.1f ? 0.3f : velocityDecay;
  const float pull = Square(physicsSpeed) * 0.02f;
  for (std::size_t i = 0; i < posNew.size(); ++i) {
    glm::vec3& velocity = vecData[i].velocity;
    if (vecData[i].isCurrentlyFixed) {
      // Without this, a held vertex would shoot off with its old speed when let go.
      velocity = {};
      continue;
    }
    glm::vec3& pos = posNew[i];
    velocity *= 1 - decay;
    const float depth = pos.z + (posOrig[i].z - pos.z) * pull + velocity.z;
    pos = {pos.x + velocity.x, pos.y + velocity.y, std::clamp(depth, -kDeepest, kDeepest)};
  }
}

// A spring adds the same to a vertex's velocity as to its position, so the velocities are brought up to date once,
// at the end, by how far each vertex has gone.
void SoftBody::ApplyStretch() {
  // The fourth power makes speed count heavily: doubling it makes the springs 16 times as strong.
  const float gain = Square(Square(curPhysicsSpeed)) * stretchFactor;
  const float slack = 2 - tightnessFactor;
  for (std::size_t i = 0; i < posNew.size(); ++i) {
    const float free = vecData[i].isCurrentlyFixed ? 0 : 1;
    knots[i] = {Lanes{posNew[i].x, posNew[i].y, posNew[i].z, 0}, Lanes{free, free, free, 0}};
  }
  Knot* const ends = knots.data();
  for (const auto& [from, to] : springs) {
    Knot& a = ends[from];
    Knot& b = ends[to.i];
    const Lanes span = b.position - a.position;
    const Lanes squares = span * span;
    // The share of the length that is too much: a spring of rest length 1 stretched to 2 gives 0.5
    // when `slack` is 1. A negative value pushes the ends apart.
    const float excess = 1 - FastInverseSqrt(squares[0] + squares[1] + squares[2]) * (to.restDistance * slack);
    const Lanes pull = span * (to.strength * gain * excess);
    // Written back at once, since the next springs build on it. A held end has freedom 0 and
    // stays, and the free end moves no further for that.
    a.position += pull * a.freedom;
    b.position -= pull * b.freedom;
  }
  for (std::size_t i = 0; i < posNew.size(); ++i) {
    const glm::vec3 moved{knots[i].position[0], knots[i].position[1], knots[i].position[2]};
    vecData[i].velocity += moved - std::exchange(posNew[i], moved);
  }
}

// Folded faces are turned to face the viewer again, so a fold is never lit from behind.
void SoftBody::RecalulateNormals() {
  std::ranges::fill(normals, glm::vec3(0));
  for (std::size_t t = 0; t < triangles.size(); t += 3) {
    const std::uint32_t a = triangles[t], b = triangles[t + 1], c = triangles[t + 2];
    // Left at its full length, so that larger triangles count for more.
    const glm::vec3 face = glm::cross(posNew[b] - posNew[a], posNew[c] - posNew[a]);
    normals[a] += face;
    normals[b] += face;
    normals[c] += face;
  }
  for (glm::vec3& normal : normals) {
    const float length = glm::length(normal);
    normal.z = -std::abs(normal.z);
    // Flipping the sign of z has not changed the length. Where the faces cancel out, the normal
    // becomes zero instead of being divided by almost nothing.
    normal *= length < 0.00001f ? 0 : 1 / length;
  }
  RecalculateRefractions();
}

// Without refraction the texture rides on the vertices; with it, it lies still under the slime and
// is bent by the slopes.
void SoftBody::RecalculateRefractions() {
  const bool isOn = std::abs(refractionLevel) > 0.01f;
  // After refraction is switched off this runs once more, to take its bending out of the
  // coordinates; from then on they stay with their vertices.
  if (!isOn && !isRefractionWasChanged) return;
  const glm::vec2 size{xSize, ySize};
  for (int y = 0; y < slimeMaxY; ++y) {
    for (int x = 0; x < slimeMaxX; ++x) {
      const int i = getIndex_fromXY(x, y);
      const glm::vec2 slope{posNew[x < slimeMaxX - 1 ? i + 1 : i].z - posNew[x > 0 ? i - 1 : i].z,
                            posNew[y < slimeMaxY - 1 ? i + slimeMaxX : i].z - posNew[y > 0 ? i - slimeMaxX : i].z};
      uvs[i] = (glm::vec2(posNew[i]) + size / 2.0f) / size - slope * refractionLevel / 2.0f;
    }
  }
  isRefractionWasChanged = isOn;
}

void SoftBody::ApplyInitialForces() {
  if (vecData.empty()) return;
  for (int poke = 0; poke < 60; ++poke) {
    const float kick = engine::Random::Range(-0.2f, 0.2f);
    // Keeping 3 away from the edges leaves the whole patch of 3 by 3 inside the fixed border.
    const int column = engine::Random::Range(3, slimeMaxX - 3);
    const int row = engine::Random::Range(3, slimeMaxY - 3);
    for (int dy = -1; dy <= 1; ++dy) {
      for (int dx = -1; dx <= 1; ++dx) {
        // Full kick in the middle, half beside it and about 0.41 at the corners. Only velocities
        // change, so nothing moves before the next Step.
        vecData[getIndex_fromXY(column + dx, row + dy)].velocity.z +=
            kick / (1 + std::sqrt(static_cast<float>(dx * dx + dy * dy)));
      }
    }
  }
}

float SoftBody::LerpTimeFactor(float changeRate, float refFPS, float deltaTime) const {
  if (changeRate == 0 || changeRate == 1) return changeRate;
  if (refFPS == -1) refFPS = targetFPS;
  if (deltaTime == -1) deltaTime = lastDeltaTime;
  // Makes a rate per reference frame fit any frame length: 0.5 at 60 frames per second becomes
  // 0.75 over 1/30 s, the same as two frames of 0.5.
  return 1 - std::pow(1 - changeRate, refFPS * deltaTime);
}

}  // namespace hub
