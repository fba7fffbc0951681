#pragma once

#include "engine/physics/contact_ledger.hpp"
#include "engine/physics3d/body3d.hpp"
#include "engine/scene/system.hpp"

namespace engine {

// The one 3D simulation, shared by all loaded scenes.
class World3D : public System {
 public:
  static World3D& Get() { return Use<World3D>(); }
  World3D();
  ~World3D() override;

  void Add(Rigidbody& component);
  void Add(Collider& collider);
  void Remove(Rigidbody& component);
  void Remove(Collider& collider);

  // As they were last read, in the order in which their colliders were enabled.
  const std::vector<std::unique_ptr<Shape3D>>& Shapes() const { return shapes_; }
  btDiscreteDynamicsWorld& Bullet();
  void FixedStep() override;

  PhysicsSettings settings;

 private:
  struct Simulation;

  void CloseIfEmpty();
  void Relink();
  void MoveBodies();
  int PlaceObstacles(const std::vector<Body3D*>& movers);
  void RecordCollisions();
  void RecordTriggers();

  // In the order in which they depend on each other.
  ContactLedger ledger_;
  std::unique_ptr<Simulation> simulation_;
  std::vector<std::unique_ptr<Body3D>> bodies_;
  std::vector<std::unique_ptr<Shape3D>> shapes_;
  std::optional<uint64_t> linkedTree_;
};

}  // namespace engine
