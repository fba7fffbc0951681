#pragma once

#include <vector>

#include "engine/core/color.hpp"
#include "engine/physics2d/physics2d.hpp"
#include "engine/render/resources.hpp"
#include "engine/scene/node.hpp"

namespace pouring {

using namespace engine;

// Marks where the water comes from. It pours along the node's up.
class HG_WaterSpawn : public Component {};

// A body of a level, and the pose that a retry puts it back in.
struct RigidBodyItem {
  Handle<Rigidbody2D> rb;
  Vec3 position;
  Quat rotation;
};

// The root of a level template. Its bodies are frozen from its first frame until the game lets them go.
class HG_Level : public Component {
 public:
  Handle<HG_WaterSpawn> waterSpawn;
  Handle<Node> glass;  // where the scene's glasses stand; either may be absent
  Handle<Node> glass2;
  std::vector<Handle<Rigidbody2D>> rigidbodyes;
  std::vector<RigidBodyItem> rbItems;
  Handle<Node> hintObject;
  float levelSize = 5;  // half the height of the view
  int countDrops = 40;  // 0: as many as before
  SpritePtr shadow_Cube;
  SpritePtr shadow_Circle;
  SpritePtr shadow_Triangle;
  Vec3 shadowVec{0.08f, -0.08f, 0.9f};
  Color shadowColor;

  void ShowHint();
  // Dynamic or kinematic.
  void SetEnablePhysics(bool enable);
  // Puts the bodies back, at rest.
  void ResetLevel();
  // For designers: complains of a level without a hint.
  void Check() const;

  void OnCreate() override;
  void Start() override;

 private:
  SpritePtr ShadowOf(std::string_view shapeName) const;
  void AddShadows();
};

// Makes a falling body thud where it lands.
class HG_CheckCollisionForSound : public Component, public ContactListener2D {
 public:
  Handle<Rigidbody2D> rb;
  float minVelocity = -1;  // vertical; a slower fall is silent

  void Start() override;
  void FixedUpdate() override;
  void OnCollisionEnter2D(const Collision2D& collision) override;

 private:
  float fallBeforeStep_ = 0;  // a contact is told of after it has stopped the body
};

}  // namespace pouring
