#pragma once

#include <string>
#include <vector>

#include "engine/core/color.hpp"
#include "engine/render/resources.hpp"
#include "engine/scene/node.hpp"
#include "minigames/runners/slime_road/slime_road_types.hpp"

namespace engine {
class AudioSource;
class Camera;
class ContactShadow;
class MeshRenderer;
class ParticleSystem;
class Tween;
}  // namespace engine
namespace minigames {
class Blot;
}

namespace slime_road {

using namespace engine;

class SlimeRoad_Part;

// Hops along the road after a point on its pieces, steered across it; at the end of a road it squashes and takes a
// super jump onto a flying road, and at the end of the level into the target. Each landing leaves a splat.
class SlimeRoad_Ball : public Single<SlimeRoad_Ball> {
 public:
  static constexpr const char* kModelsFolder = "SlimeRoadOptimization/BallModels/";

  float maxMoveX = 1;
  Handle<Node> targetPosition, targetPosition2;
  float followSpeed = 0;
  float jumpHeight = 0;  // of a hop, whose curve is a parabola over its progress
  float jumpProgress = 0;
  Handle<Tween> tweenScale;                   // the squash at each landing
  Handle<Tween> tweenScaleSuperJump;          // before the super jump; its end calls TweenSuperJumpEnd
  Handle<Tween> tweenScaleSuperJump_Reverse;  // back
  int timeVibrationMS = 55;
  Handle<AudioSource> jumpSound;
  Handle<SlimeRoad_Part> curPart;
  float curPartProgress = 0;
  Handle<Camera> ballCamera;
  Handle<Node> ballCameraTargetPosition;
  Vec3 cameraPos{0};           // its y is the camera's height over the road
  Vec3 cameraFollowSpeeds{0};  // a second, on each axis
  bool isParticleFly = false;
  Handle<ParticleSystem> particleHit;
  Handle<MeshRenderer> mr;  // of the look worn; none for the player's slime
  Handle<minigames::Blot> blotProtoform;
  Handle<Node> blotsParent;
  std::vector<Handle<Node>> blots;
  Vec3 jit_vec{0}, jit_vec_copy{0};
  Handle<Node> modelsParent;
  std::vector<Handle<Node>> models;
  std::vector<std::string> modelsNames;
  Handle<ContactShadow> shadow;

  static float JumpCurve(float t) { return 4 * t * (1 - t); }

  void ChangeModel(int index);
  void SetColor(Color color);
  Color CurrentColor() const { return color_; }
  // The material that the rings' fragments take when the ball passes through them.
  MaterialPtr BallMaterial() const;
  void NextPart(Handle<SlimeRoad_Part> part);
  void PreInit();
  void Init();
  void TweenSuperJumpEnd();
  void ParticleFlySetActive(bool isActive);
  void InstantiateBlot();
  void DestroyBlots();
  void ModelSetActive(bool isActive);
  SlimeRoad_Controller_State state() const;

  void Start() override;
  void Update() override;

 private:
  void Move(float dt);
  void Land();
  void MoveCamera(float dt, bool isSnap);
  void DetachTarget();

  Color color_{1, 1, 1, 1};
  MaterialPtr paint_;
  Handle<SlimeRoad_Part> superJumpPart_;  // the piece whose squash is running
};

}  // namespace slime_road
