#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/render/gradient.hpp"
#include "engine/render/renderer.hpp"

namespace engine {

class SurfaceSampler;

// Sprites or small meshes that are thrown out, drift and fade. Lengths are in the node's units and follow its scale, so
// under a UI root they are pixels. Play, Stop, Clear, Simulate and IsAlive take in the systems on the nodes below. It
// has its own random numbers: an effect never changes how a game goes.
class ParticleSystem : public Renderer {
 public:
  // Each particle draws its own value from a range.
  struct Range {
    float min, max;
    Range(float value) : min(value), max(value) {}
    Range(float least, float most) : min(least), max(most) {}
  };
  enum class Shape {
    Sphere,  // outwards, every way
    Circle,  // outwards in the xy plane
    Ring,    // outwards in the xz plane, from the rim
    Cone,    // within `spread` of `direction`
    Fan,     // the same, in the xy plane
    Box,     // from anywhere in a box of size `shapeScale`, along `direction`
    Mesh,    // from anywhere on the surface of `shapeMesh`, evenly by area, out along it; from the node without one
  };
  // A ribbon behind each particle over where it has lately been, as wide as the particle and narrowing to nothing. It
  // goes with its particle.
  struct Trails {
    bool enabled = false;
    float lifetime = 0.3f;            // seconds that a point of it lasts
    float minVertexDistance = 0.05f;  // in the node's units
    float widthRatio = 1;             // of the particle's size, at its head
    bool inheritParticleColor = true;
    Gradient colorOverLifetime;                     // of the particle
    Gradient colorOverTrail = Gradient::FadeOut();  // from its head to its tail
    MaterialPtr material;                           // a smooth stroke if there is none
  };

  // When.
  bool playOnEnable = true;
  bool loop = false;
  float duration = 1;
  float startDelay = 0;
  int burst = 0;   // at the start of each round
  float rate = 0;  // a second
  float rateOverDistance = 0;
  bool emitting = true;  // off holds back the two rates
  int maxParticles = 1000;
  bool unscaledTime = false;
  float simulationSpeed = 1;
  bool destroyWhenDone = false;  // the node, once nothing is left to show
  uint32_t seed = 0;             // 0: another on each Play

  // Where.
  Shape shape = Shape::Sphere;
  float radius = 0;
  Vec3 shapeScale{1};
  Vec3 direction{0, 1, 0};
  MeshPtr shapeMesh;       // in the node's space, scaled by `shapeScale`
  float spread = 25;       // degrees
  bool worldSpace = true;  // off: particles move with the node

  // At birth.
  Range startLifetime{1};
  Range startSpeed{1};
  Range startSize{0.2f};
  Range startRotation{0};  // degrees
  Range spin{0};           // degrees a second
  Color startColor{1, 1, 1, 1};
  std::vector<Color> palette;  // one of these, if any, multiplies the start colour

  // Over life.
  Vec3 gravity{0};  // along the world's axes
  float drag = 0;   // speed falls by e^-drag a second
  Gradient colorOverLifetime = Gradient::FadeOut(0.6f);
  std::vector<float> sizeOverLifetime;  // factors, evenly spread

  // Looks.
  std::vector<SpritePtr> sprites;  // one of these each; a disc if there are none
  MeshPtr mesh;                    // tumbling copies of this instead, lit
  float stretch = 0;               // seconds of its own motion by which a sprite is drawn longer
  bool flutter = false;            // sprites turn over like confetti
  Trails trails;

  // Starts a round, unless it is looping already. Particles that are under way stay.
  void Play();
  // Ends the emission; the particles live on unless they are cleared.
  void Stop(bool clear = false);
  void Pause();  // until Play
  void Clear();
  void Emit(int count);
  void Simulate(float seconds);

  bool IsPlaying() const { return playing_ && !paused_; }
  bool IsAlive() const;  // emitting, or with particles left
  int ParticleCount() const { return static_cast<int>(particles_.size()); }
  // Where each is now, in the world.
  std::vector<Vec3> ParticlePositions() const;

  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;
  void Draw(Batcher& batcher) override;

 protected:
  const MaterialPtr& DefaultMaterial() const override;

 private:
  struct Mark {
    Vec3 position;
    float age;
  };
  struct Particle {
    Vec3 position, velocity;
    Color color;
    float size, rotation, spin, age, lifetime;
    uint32_t variety;
    std::vector<Mark> trail = {};  // the newest last
  };

  void Begin();
  void Step(float seconds);
  void RunEmitter(float seconds);
  void Spawn(int count, Vec3 trailBack);
  float Roll(Range range);
  Vec3 RollDirection();
  const SurfaceSampler* Surface();
  void StepTrail(Particle& particle, float seconds) const;
  void DrawTrails(Batcher& batcher, const Mat4& toWorld, float scale) const;
  float SizeOf(const Particle& particle) const;
  Color ColorOf(const Particle& particle) const;
  void DrawSprites(Batcher& batcher, const Mat4& toWorld, float scale) const;
  void DrawMeshes(Batcher& batcher, const Mat4& toWorld, float scale) const;

  std::vector<Particle> particles_;
  bool playing_ = false, paused_ = false, burstDue_ = false, started_ = false;
  float clock_ = 0;  // within the round; below 0 during the delay
  float owed_ = 0;   // the fraction of a particle that the rates have left over
  std::optional<Vec3> lastPosition_;
  uint32_t random_ = 0;
  std::shared_ptr<const SurfaceSampler> surface_;
  MeshPtr sampledMesh_;
  uint64_t sampledVersion_ = 0;
};

}  // namespace engine
