#pragma once

#include <string>
#include <vector>

#include "engine/render/resources.hpp"
#include "engine/scene/node.hpp"

namespace engine {
class CompositeCollider2D;
class Rigidbody2D;
class SpriteRenderer;
}  // namespace engine

namespace pouring {

using namespace engine;

// The glass to be filled. Its node is the middle of its foot. It loses the attempt by leaving the play area.
class HG_Glass : public Component {
 public:
  // In the node's units.
  static constexpr float kHeight = 1.35f;
  static constexpr float kFootWidth = 0.94f;
  static constexpr float kMouthWidth = 1.28f;  // over the walls
  static constexpr float kWall = 0.07f;
  static constexpr float kBase = 0.12f;

  Handle<Rigidbody2D> rb;
  Handle<CompositeCollider2D> coll;
  bool isGlassEnabled = false;  // the level has a place for it
  bool isGlassFilled = false;
  bool isCheck = false;
  float timeCheck = 0.5f;
  float timerCheck = 0;
  std::vector<Handle<Node>> checkPoints;  // water must reach them all
  Handle<SpriteRenderer> spriteRendererSkin;
  std::vector<SpritePtr> skins;
  Vec2 border;
  std::string prefKey = "HG_Glass_Skin";

  // Empty and static at the anchor; without one, parked out of sight.
  void ResetGlass(Handle<Node> anchor);
  // Dynamic or static. A parked glass stays static.
  void SetEnablePhysics(bool enable);
  void SetSkin(int index);
  std::vector<Vec3> GetCheckVectors() const;
  // Only a scene with an HG_WaterController fills glasses.
  void CheckFill();
  // A hop, stars and a chime.
  void Cheer();

  void Start() override;
  void Update() override;
};

}  // namespace pouring
