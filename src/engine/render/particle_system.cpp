/*
 * Simulates particles on the CPU and hands them to the batcher as sprites or as one joined mesh,
 * with optional trails. LateUpdate drives Step, which moves and ages the living, removes the
 * expired and then lets RunEmitter spawn new ones. Play, Stop, Pause, Clear and Simulate reach the
 * systems below the node too, while Emit, OnEnable and OnDisable act on this one. Positions are
 * kept in world or node space as `worldSpace` says, so spawning, stepping and drawing must agree
 * on it.
 */
#include "engine/render/particle_system.hpp"

#include <algorithm>
#include <utility>

#include "engine/core/time.hpp"
#include "engine/render/batcher.hpp"
#include "engine/render/line_renderer.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/surface_sampler.hpp"

namespace engine {
namespace {

// Keeps the wrap of the clock from dividing by a zero duration.
constexpr float kShortestRound = 0.01f;

// Leaves z out: a scale of (2, 4, 9) gives 3.
float MeanScale(const Node& node) {
  const Vec3 scale = glm::abs(node.WorldScale());
  return (scale.x + scale.y) / 2;
}

std::vector<Handle<ParticleSystem>> Family(const ParticleSystem& system) {
  return system.node->GetAllInChildren<ParticleSystem>(Inactive::Include);
}

// A linear congruential step that wraps at 32 bits. The low bits of such a generator repeat
// quickly, so eight are dropped, leaving 0 to 16777215.
uint32_t NextRandom(uint32_t& state) { return (state = state * 1664525u + 1013904223u) >> 8; }

}  // namespace

void ParticleSystem::Begin() {
  static uint32_t rounds = 0;
  // A set seed gives the same round each time; a seed of 0 takes the next number of a count shared
  // by the systems, so that two started together differ.
  random_ = (seed != 0 ? seed : ++rounds) * 2654435761u;
  playing_ = burstDue_ = started_ = true;
  // Below zero the clock is counting off the delay.
  clock_ = -startDelay;
  owed_ = 0;
  // Forgets where the last round ended, or a node moved in between would emit along the gap.
  lastPosition_.reset();
}

void ParticleSystem::Play() {
  for (const auto& system : Family(*this)) {
    // A paused round resumes and a running loop is left alone; a running one-shot starts over,
    // keeping the particles it has out.
    const bool goesOn = system->playing_ && (system->paused_ || system->loop);
    system->paused_ = false;
    if (!goesOn) system->Begin();
  }
}

// Without `clear`, the living particles go on moving until they expire, even if the system was
// paused.
void ParticleSystem::Stop(bool clear) {
  for (const auto& system : Family(*this)) system->playing_ = system->paused_ = false;
  if (clear) Clear();
}

void ParticleSystem::Pause() {
  for (const auto& system : Family(*this)) system->paused_ = true;
}

void ParticleSystem::Clear() {
  for (const auto& system : Family(*this)) system->particles_.clear();
}

void ParticleSystem::Emit(int count) {
  // Lets destroyWhenDone apply to a system that is fed by hand and never played.
  started_ = true;
  Spawn(count, Vec3(0));
}

void ParticleSystem::Simulate(float seconds) {
  constexpr float kLongestStep = 1 / 30.f;
  // Short steps keep the path close to that of real frames: 0.05 seconds become two steps of
  // 0.025. Zero or less takes no step.
  const int steps = CeilToInt(seconds / kLongestStep);
  for (const auto& system : Family(*this)) {
    for (int i = 0; i < steps; ++i) system->Step(seconds / steps);
  }
}

bool ParticleSystem::IsAlive() const {
  return std::ranges::any_of(Family(*this),
                             [](const auto& system) { return system->playing_ || !system->particles_.empty(); });
}

void ParticleSystem::OnEnable() {
  if (playOnEnable) Begin();
}

void ParticleSystem::OnDisable() {
  playing_ = paused_ = false;
  particles_.clear();
}

void ParticleSystem::LateUpdate() {
  // Unscaled time is capped, so that a long stall does not throw the particles far in one step.
  if (!paused_) Step(unscaledTime ? std::min(Time::UnscaledDelta(), Time::MaxStep()) : Time::Delta());
  // started_ keeps a system that has yet to play from destroying its node. IsAlive comes last
  // because it walks the children, whose particles may outlive these.
  if (destroyWhenDone && started_ && !playing_ && particles_.empty() && !IsAlive()) node->Destroy();
}

void ParticleSystem::Step(float seconds) {
  if (!playing_ && particles_.empty()) return;
  seconds *= simulationSpeed;
  const Vec3 pull = worldSpace ? gravity * MeanScale(*node) : node->InverseTransformDirection(gravity);
  // Exponential decay makes the damping independent of the step: two half steps multiply to the
  // same factor as a whole one.
  const float kept = std::exp(-drag * seconds);
  for (Particle& particle : particles_) {
    particle.velocity = (particle.velocity + pull * seconds) * kept;
    particle.position += particle.velocity * seconds;
    particle.rotation += particle.spin * seconds;
    particle.age += seconds;
    if (trails.enabled) StepTrail(particle, seconds);
  }
  // Survivors have an age below their lifetime. Removal comes before emission, which frees room
  // under maxParticles and leaves new particles at age 0 this step.
  std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });
  if (playing_) RunEmitter(seconds);
}

void ParticleSystem::RunEmitter(float seconds) {
  const Vec3 here = node->Position();
  // Points from here back to where the last step was, in world space; zero in the first step of a
  // round. It is noted during the delay too, so that way is not emitted for later.
  const Vec3 trailBack = lastPosition_.value_or(here) - here;
  lastPosition_ = here;
  clock_ += seconds;
  if (clock_ < 0) return;
  if (std::exchange(burstDue_, false)) Spawn(burst, Vec3(0));
  if (emitting) {
    // The fraction is carried over: 10 a second at steps of 0.03 owes 0.3 each, so the fourth step
    // reaches 1.2, spawns one and keeps 0.2. What Spawn turns away for lack of room is not owed
    // again.
    owed_ += rate * seconds + rateOverDistance * Length(trailBack);
    Spawn(FloorToInt(owed_), trailBack);
    owed_ -= std::floor(owed_);
  }
  if (clock_ < duration) return;
  // A loop arms its burst again; otherwise emission ends here.
  playing_ = burstDue_ = loop;
  // Keeps the overshoot, so that loops do not drift: 2.1 in a round of 2 goes on at 0.1. The start
  // delay is not repeated.
  clock_ = Repeat(clock_, std::max(duration, kShortestRound));
}

float ParticleSystem::Roll(Range range) {
  // The 24 bits fit a float exactly and give a share from 0 up to, but not including, 1. Half way,
  // 2..6 gives 4.
  return LerpUnclamped(range.min, range.max, NextRandom(random_) / float(1 << 24));
}

Vec3 ParticleSystem::RollDirection() {
  const Vec2 round = Rotated({1, 0}, Roll({0, 360}));
  // An even roll of z covers a sphere's surface evenly, since slices of equal height have equal
  // area. A spread of 60 degrees rolls z from 0.5 to 1. max() guards the root against rounding
  // below zero.
  const auto cap = [&](float lowestZ) {
    const float z = Roll({lowestZ, 1});
    return Vec3(round * std::sqrt(std::max(0.f, 1 - z * z)), z);
  };
  switch (shape) {
    case Shape::Sphere: return cap(-1);
    case Shape::Circle: return {round, 0};
    case Shape::Ring: return {round.x, 0, round.y};
    case Shape::Cone: return FromToRotation(kForward, direction) * cap(std::cos(spread * kDegToRad));
    case Shape::Fan: return {Rotated(Normalized(Vec2(direction)), Roll({-spread, spread})), 0};
    case Shape::Box:
    case Shape::Mesh: break;
  }
  return Normalized(direction);
}

// Building the sampler is kept for when the mesh or its version changes. Null means that there is
// no surface to pick from.
const SurfaceSampler* ParticleSystem::Surface() {
  if (!shapeMesh) return nullptr;
  if (!surface_ || sampledMesh_ != shapeMesh || sampledVersion_ != shapeMesh->Version()) {
    surface_ = std::make_shared<const SurfaceSampler>(*shapeMesh);
    sampledMesh_ = shapeMesh;
    sampledVersion_ = shapeMesh->Version();
  }
  return surface_->IsEmpty() ? nullptr : surface_.get();
}

void ParticleSystem::StepTrail(Particle& particle, float seconds) const {
  // Marks are appended, so the oldest is in front and back() is the latest one.
  for (Mark& mark : particle.trail) mark.age += seconds;
  std::erase_if(particle.trail, [&](const Mark& mark) { return mark.age >= trails.lifetime; });
  const float spacing = trails.minVertexDistance * (worldSpace ? MeanScale(*node) : 1);
  if (particle.trail.empty() || Distance(particle.trail.back().position, particle.position) >= spacing)
    particle.trail.push_back({particle.position, 0});
}

// Those of a moving emitter are spread along the way it came, or they would leave in clumps.
void ParticleSystem::Spawn(int count, Vec3 trailBack) {
  // Becomes zero or negative when there is no room, and then the loop does not run.
  count = std::min(count, maxParticles - ParticleCount());
  // In world space the node's size is fixed into a particle at birth; in node space it is applied
  // when drawing.
  const float scale = worldSpace ? MeanScale(*node) : 1;
  const SurfaceSampler* surface = shape == Shape::Mesh ? Surface() : nullptr;
  for (int i = 0; i < count; ++i) {
    Vec3 heading = RollDirection();
    // The root spreads points evenly over a disc: a roll of 0.25 lands at half the radius, which
    // encloses a quarter of the area. A ring keeps to its rim.
    Vec3 offset = shape == Shape::Box ? Vec3{Roll({-0.5f, 0.5f}), Roll({-0.5f, 0.5f}), Roll({-0.5f, 0.5f})}
                                      : heading * radius * (shape == Shape::Ring ? 1 : std::sqrt(Roll({0, 1})));
    if (shape == Shape::Mesh) {
      // Rolled even without a surface, so the numbers that follow stay the same for a given seed.
      const float pick = Roll({0, 1}), u = Roll({0, 1}), v = Roll({0, 1});
      const SurfaceSampler::Point point = surface ? surface->At(pick, u, v) : SurfaceSampler::Point{};
      offset = point.position;
      // A stretched surface turns its normals the other way: by the scale of the other two axes, which stays a
      // number where the surface is flattened, and turned over where the scale mirrors. Flattened along two axes, the
      // surface keeps its own.
      const Vec3 s = shapeScale, signs(s.x < 0 ? -1 : 1, s.y < 0 ? -1 : 1, s.z < 0 ? -1 : 1);
      // A scale of (2, 1, 1) turns a normal along (1, 1, 0) towards (1, 2, 0); a mirroring (-1, 1,
      // 1) turns (1, 0, 0) into (-1, 0, 0).
      const Vec3 turned =
          Normalized(point.normal * Vec3(s.y * s.z, s.x * s.z, s.x * s.y) * signs.x * signs.y * signs.z);
      heading = turned != Vec3(0) && IsFinite(turned) ? turned : point.normal * signs;
    }
    // Braces evaluate from left to right, so the order of these rolls is part of what a seed
    // produces.
    Particle particle{offset * shapeScale,
                      heading * Roll(startSpeed),
                      startColor,
                      Roll(startSize) * scale,
                      Roll(startRotation),
                      Roll(spin),
                      0,
                      Roll(startLifetime),
                      NextRandom(random_) >> 8};
    if (!palette.empty()) particle.color = startColor * palette[(NextRandom(random_) >> 8) % palette.size()];
    if (worldSpace) {
      // Of four particles, the first starts at the emitter and the others a quarter, a half and
      // three quarters of the way back.
      particle.position = node->TransformPoint(particle.position) + trailBack * (float(i) / count);
      particle.velocity = node->TransformDirection(particle.velocity) * scale;
    }
    // A lifetime of zero would divide by zero in SizeOf and ColorOf.
    if (particle.lifetime > 0) particles_.push_back(particle);
  }
}

float ParticleSystem::SizeOf(const Particle& particle) const {
  if (sizeOverLifetime.empty()) return particle.size;
  const size_t last = sizeOverLifetime.size() - 1;
  // With three keys, an age of three quarters gives 1.5, half way between the second and the
  // third. min() covers the very end, where there is no next key.
  const float at = Clamp01(particle.age / particle.lifetime) * last;
  const size_t key = static_cast<size_t>(at);
  return particle.size * Lerp(sizeOverLifetime[key], sizeOverLifetime[std::min(key + 1, last)], at - key);
}

Color ParticleSystem::ColorOf(const Particle& particle) const {
  return particle.color * colorOverLifetime.Evaluate(particle.age / particle.lifetime);
}

const MaterialPtr& ParticleSystem::DefaultMaterial() const {
  static const MaterialPtr lit = Material::Lit(kWhite);
  return mesh ? lit : Material::DefaultSprite();
}

std::vector<Vec3> ParticleSystem::ParticlePositions() const {
  std::vector<Vec3> positions;
  for (const Particle& particle : particles_)
    positions.push_back(worldSpace ? particle.position : node->TransformPoint(particle.position));
  return positions;
}

void ParticleSystem::Draw(Batcher& batcher) {
  if (particles_.empty()) return;
  const Mat4 toWorld = worldSpace ? Mat4(1) : node->LocalToWorld();
  const float scale = worldSpace ? 1 : MeanScale(*node);
  if (trails.enabled) DrawTrails(batcher, toWorld, scale);
  mesh ? DrawMeshes(batcher, toWorld, scale) : DrawSprites(batcher, toWorld, scale);
}

void ParticleSystem::DrawTrails(Batcher& batcher, const Mat4& toWorld, float scale) const {
  static const MaterialPtr stroke = Material::ForSprites("stroke");
  std::vector<Vertex> vertices;
  std::vector<uint32_t> indices;
  std::vector<Vec3> path;
  for (const Particle& particle : particles_) {
    // Runs from the particle itself through the newest mark to the oldest, so the ribbon stays
    // attached between marks.
    path.clear();
    path.push_back(toWorld * Vec4(particle.position, 1));
    for (auto mark = particle.trail.rbegin(); mark != particle.trail.rend(); ++mark)
      path.push_back(toWorld * Vec4(mark->position, 1));
    const Color head = (trails.inheritParticleColor ? ColorOf(particle) : kWhite) *
                       trails.colorOverLifetime.Evaluate(particle.age / particle.lifetime);
    AddRibbon(batcher.GetView(), path, false,
              {SizeOf(particle) * scale * trails.widthRatio, 0, head, head, trails.colorOverTrail, false, 0}, vertices,
              indices);
  }
  batcher.Triangles(vertices, indices, nullptr, trails.material ? trails.material : stroke);
}

void ParticleSystem::DrawSprites(Batcher& batcher, const Mat4& toWorld, float scale) const {
  const View& view = batcher.GetView();
  const auto inWorld = [&](Vec2 onScreen) { return view.right * onScreen.x + view.up * onScreen.y; };
  std::vector<Vertex> vertices;
  TexturePtr texture;
  for (const Particle& particle : particles_) {
    // variety is fixed at birth, so a particle keeps its sprite: 7 with three sprites picks index
    // 1.
    const SpritePtr& sprite =
        sprites.empty() ? Sprite::Builtin(Sprite::Shape::Disc) : sprites[particle.variety % sprites.size()];
    if (!sprite) continue;
    const Sprite::Region& region = sprite->GetRegion();
    // One call takes one texture, so a change sends off what has gathered. This keeps the
    // particles in order, at the cost of more calls when sprites of different textures alternate.
    if (region.texture != texture) {
      batcher.Quads(std::exchange(vertices, {}), texture, MaterialToDraw());
      texture = region.texture;
    }

    // The longer side gets the particle's size: a 2 by 1 sprite at size 1 has half extents of 0.5
    // and 0.25.
    Vec2 half = sprite->size / std::max(sprite->size.x, sprite->size.y) * (SizeOf(particle) * scale / 2);
    Vec2 axis = Rotated({1, 0}, particle.rotation);
    // The cosine narrows the height and turns it over, as if the sprite tumbled. variety shifts
    // the phase and sets a speed of 6 to 12 radians a second.
    if (flutter) half.y *= std::cos(particle.age * (6 + particle.variety % 7) + particle.variety);
    const Vec3 velocity = toWorld * Vec4(particle.velocity, 0);
    const Vec2 motion(glm::dot(velocity, view.right), glm::dot(velocity, view.up));
    // Motion straight along the view has no direction on screen to normalize, so the particle
    // keeps its own rotation.
    if (stretch > 0 && Length(motion) > 1e-4f) {
      axis = Normalized(motion);
      // At speed 4, a stretch of 0.1 makes it 0.4 longer, half at either end.
      half.x += Length(motion) * stretch / 2;
    }

    const Vec3 center = toWorld * Vec4(particle.position, 1);
    const Vec3 right = inWorld(axis * half.x), up = inWorld(Vec2(-axis.y, axis.x) * half.y);
    const Color32 color = ColorOf(particle);
    vertices.insert(vertices.end(), {{center - right - up, region.uvMin, color},
                                     {center - right + up, {region.uvMin.x, region.uvMax.y}, color},
                                     {center + right + up, region.uvMax, color},
                                     {center + right - up, {region.uvMax.x, region.uvMin.y}, color}});
  }
  // The last texture's quads have had no change to send them off.
  batcher.Quads(vertices, texture, MaterialToDraw());
}

void ParticleSystem::DrawMeshes(Batcher& batcher, const Mat4& toWorld, float scale) const {
  const auto swarm = std::make_shared<Mesh>();
  const bool isSolid = MaterialToDraw()->blend == Blend::Opaque;
  for (const Particle& particle : particles_) {
    const Color color = ColorOf(particle);
    // A fixed axis for each particle, so that they do not spin alike; the constant z keeps its
    // length from being zero.
    const Vec3 axis(std::sin(particle.variety * 1.f), std::cos(particle.variety * 2.f), 0.5f);
    // In a solid material, an alpha of 0.5 draws the particle at half its size.
    const float size = SizeOf(particle) * scale * (isSolid ? color.a : 1);  // what cannot fade shrinks
    swarm->Append(*mesh, Compose(toWorld * Vec4(particle.position, 1), AngleAxis(particle.rotation, axis), Vec3(size)),
                  color);
  }
  // The transforms were applied in Append, hence the identity matrix.
  batcher.DrawMesh(swarm, 0, Mat4(1), MaterialToDraw());
}

}  // namespace engine
