// The Box2D side of a body and of a collider. Each lives while its component is enabled, and catches up with it
// before every step and query, which is why components can be plain data that any callback may change.
#pragma once

#include <box2d/box2d.h>

#include <memory>

#include "engine/physics2d/physics2d.hpp"
#include "engine/scene/node.hpp"

namespace engine {

inline b2Vec2 ToBox2D(Vec2 v) { return {v.x, v.y}; }
inline Vec2 FromBox2D(b2Vec2 v) { return {v.x, v.y}; }

struct Body2D {
  // Without a component it is the static carrier of one collider that has no body.
  // A frozen body is held to `ground`.
  Body2D(b2World& world, Node& node, Rigidbody2D* component, b2Body* ground = nullptr);
  Body2D(const Body2D&) = delete;
  ~Body2D();

  // Takes over what game code changed. Answers whether the body was put in a new place.
  bool Read();
  // The same for what depends on the shapes, once those have been read.
  void ReadMotion();
  // Answers the force that it applied.
  Vec2 ApplyForce();
  // Hands the step's result to the component and its node.
  void Write();

  // From a node's space to this body's, as the columns x, y and origin.
  glm::mat3x2 FrameOf(const Node& inner) const;
  void WakeNeighbours();

  Node& node;
  Rigidbody2D* const component;
  b2Body* const b2;
  bool hasPose = false;  // false while the node's is unusable
  bool isMassStale = true;
  uint32_t placements = 0;  // how often game code has changed the node's pose or scale

 private:
  struct Settings {
    BodyType2D type;
    bool isSimulated, freezeX, freezeY, freezeRotation, continuous, canSleep;
    float mass, gravityScale, drag, angularDrag;

    bool operator==(const Settings&) const = default;
  };

  bool ReadPose();
  void ReadSettings();
  void SpreadMass();
  // Pins the frozen axes where the body is now.
  void Hold();
  // Puts it back on them, after a step's rounding.
  void KeepHeld();
  Vec2 Frozen(Vec2 motion) const;

  std::optional<Settings> settings_;
  std::optional<uint32_t> poseVersion_;
  Mat4 matrix_{0};
  Quat tilt_;  // what is left of the node's rotation without the turn about z
  float depth_ = 0;
  b2Body* const ground_;
  b2Joint* hold_ = nullptr;  // a line or a pin on the ground
  Vec2 heldAt_;
  Vec2 velocity_;  // as last handed to the component
  float angularVelocity_ = 0;
};

struct Shape2D {
  explicit Shape2D(Collider2D& collider) : collider(collider), node(*collider.node) {}
  Shape2D(const Shape2D&) = delete;
  ~Shape2D() { Clear(); }

  static Shape2D& Of(b2Fixture* fixture) { return *reinterpret_cast<Shape2D*>(fixture->GetUserData().pointer); }

  void AttachTo(Body2D* newBody);
  // Rebuilds the fixtures if anything that they depend on has changed, and answers whether it did.
  bool Read(const CollisionLayers& layers);
  bool Contains(Vec2 point) const;
  bool Meets(const Shape2D& other) const { return (state_.partners & MaskOfLayer(other.state_.layer)) != 0; }

  Collider2D& collider;
  Node& node;
  uint64_t serial = 0;
  Body2D* body = nullptr;
  std::unique_ptr<Body2D> carrier;
  Handle<CompositeCollider2D> composite;  // that it is a member of

 private:
  struct State {
    Vec2 key, offset;
    PhysicsMaterial material;
    int layer = 0;
    uint32_t partners = 0;
    bool isTrigger = false, isMember = false, hasPose = false;

    bool operator==(const State&) const = default;
  };

  bool HasMovedOnBody();
  void Build();
  void AddFixture(const b2Shape& shape);
  void AddPolygon(Path2D corners);
  void Clear();

  std::vector<b2Fixture*> fixtures_;
  State state_;
  bool isBuilt_ = false;
  glm::mat3x2 frame_;
  uint32_t poseVersion_ = 0;
};

}  // namespace engine
