#pragma once

#include <string>
#include <vector>

#include "engine/core/color.hpp"
#include "engine/scene/node.hpp"
#include "minigames/runners/color_road/sr_types.hpp"
#include "minigames/runners/road/slime_config.hpp"

namespace engine {
class AudioSource;
class Camera;
class ContactShadow;
class MeshRenderer;
class ParticleSystem;
class Tween;
}  // namespace engine

namespace color_road {

using namespace engine;

class SR_Controller;
class SR_Part;

// The height of a jump over its progress 0..1, which ends `endHeight` above or below where it began.
struct JumpCurve {
  float height = 0;
  float endHeight = 0;
  float operator()(float t) const { return 4 * height * t * (1 - t) + endHeight * t; }
};

// Chases a point that rolls along the pieces, steered across the road, and hops from road to road.
class SR_Ball : public Single<SR_Ball> {
 public:
  static constexpr const char* kModelsFolder = "SROptimization/BallModels/";

  runners::SR_RoadGenerator_Colors color = runners::SR_RoadGenerator_Colors::Color_01;
  float maxMoveX = 1;
  Handle<Node> targetPosition;   // the point chased, on the current piece
  Handle<Node> targetPosition2;  // on the road's centre line, for the camera
  float followSpeed = 0;
  Vec3 ballOffset{0};
  JumpCurve jumpCurve;
  Vec3 jumpVector{0};  // between two roads; its z is also the jump's speed
  float jumpProgress = 0;
  float jumpSpeed = 1;
  Handle<Tween> tweenPosition_miniJump;  // the hop at a new colour
  Handle<SR_Part> curPart;
  float curPartProgress = 0;
  Handle<Camera> ballCamera;
  Handle<Node> ballCameraTargetPosition;
  std::vector<Color> cameraColors;  // the sky for each ball colour, top and bottom in turn
  Handle<ParticleSystem> particleHit;
  Handle<ParticleSystem> trail;
  Handle<MeshRenderer> mr;  // of the look being worn: its own mesh, or the sphere of the player's slime
  Vec3 jit_vec{0};          // the flight into the target
  Vec3 jit_vec_copy{0};
  Handle<Node> modelsParent;
  std::vector<Handle<Node>> models;
  std::vector<std::string> modelsNames;
  Handle<AudioSource> soundBallMove;
  bool soundPaused = false;
  Handle<ContactShadow> shadow;
  float tempSpeed = 1;
  bool isVibration = true;

  void ChangeModel(int index);
  void ChangeColor(runners::SR_RoadGenerator_Colors newColor);
  Color CurrentColor() const;
  void NextPart(Handle<SR_Part> part);
  void PreInit();
  void Init();
  void ModelSetActive(bool isActive);
  // A gift's window over the game stops the rolling sound until it closes.
  void OnGetGiftOpen() { soundPaused = true; }
  void OnGetGiftClose() { soundPaused = false; }
  SR_Controller_State state() const;

  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void Update() override;

 private:
  void UpdateSound();
  void Move(float dt);
  void MoveCamera(float dt, bool isSnap);
  void PlaceShadow();
  // Moves the chased point off the piece it lies on, keeping its pose, so it outlives the piece.
  void DetachTarget();
};

}  // namespace color_road
