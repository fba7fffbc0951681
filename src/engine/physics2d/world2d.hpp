#pragma once

#include "engine/physics/contact_ledger.hpp"
#include "engine/physics2d/hinge2d.hpp"
#include "engine/scene/system.hpp"

namespace engine {

// The one 2D simulation, shared by all loaded scenes.
class World2D : public System, b2ContactListener, b2ContactFilter {
 public:
  static World2D& Get() { return Use<World2D>(); }

  void Add(Rigidbody2D& component);
  void Add(Collider2D& collider);
  void Add(HingeJoint2D& component);
  void Remove(Rigidbody2D& component);
  void Remove(Collider2D& collider);
  void Remove(HingeJoint2D& component);

  // Brings the simulation up to date with the components and their nodes. Null while there is nothing in it.
  b2World* Read();
  const std::vector<std::unique_ptr<Shape2D>>& Shapes() const { return shapes_; }
  void FixedStep() override;

  Physics2DSettings settings;

 private:
  b2World& Box2D();
  void CloseIfEmpty();
  void Relink();
  void ReadBodies();
  void ReadShapes();
  void MarkStale(Handle<CompositeCollider2D> composite);
  void ReadHinges();
  bool NeedsSweeps() const;

  void BeginContact(b2Contact* contact) override;
  void EndContact(b2Contact* contact) override;
  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;

  // In the order in which they depend on each other.
  ContactLedger ledger_;
  std::unique_ptr<b2World> world_;
  b2Body* ground_ = nullptr;
  std::vector<std::unique_ptr<Body2D>> bodies_;
  std::vector<std::unique_ptr<Shape2D>> shapes_;
  std::vector<std::unique_ptr<Hinge2D>> hinges_;

  std::vector<Handle<CompositeCollider2D>> staleComposites_;
  std::vector<Vec2> forces_;  // that each body was given for this step, in their order
  std::optional<uint64_t> linkedTree_;
  uint64_t nextSerial_ = 0;
};

}  // namespace engine
