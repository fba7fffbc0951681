#pragma once

#include <vector>

#include "engine/core/color.hpp"
#include "engine/physics3d/physics.hpp"
#include "engine/scene/node.hpp"
#include "engine/tween/curve.hpp"

namespace engine {
class AudioSource;
class Camera;
class MeshRenderer;
class ParticleSystem;
class TrailRenderer;
class TweenPosition;
class TweenRotation;
}  // namespace engine

namespace jelly_slice {

using namespace engine;

class JS_Controller;
class JS_Part;
enum class JS_Controller_State;

// The mover that carries the jelly along the road, and the chase camera with it.
class JS_Ball : public Single<JS_Ball> {
 public:
  static constexpr const char* kLookKey = "JS_Slime_LastModel__";

  float maxMoveX = 0.1f;
  Handle<Node> targetPosition;  // what the mover chases; on the current part
  Handle<Node> targetPosition2;
  float followSpeed = 30;
  Vec3 ballOffset{0, 0.004f, 0};
  Curve jumpCurve;  // height over the jump's progress
  float jumpProgress = 0;
  float jumpSpeed = 1.4f;
  Vec3 jumpVector{0, 0, 0.6f};
  Handle<TweenPosition> tweenPosition_miniJump;
  Handle<TweenRotation> tweenPosition_miniRotate;
  Handle<JS_Part> curPart;
  float curPartProgress = 0;
  Handle<Camera> ballCamera;
  Handle<Node> ballCameraTargetPosition;
  Handle<Node> modelsParent;
  Handle<AudioSource> soundBallMove;
  Handle<TrailRenderer> trail;
  float tempSpeed = 1;
  bool isVibration = true;
  int color = 1;                    // a JS_RoadGenerator_Colors; green until a control changes it
  std::vector<Handle<Node>> halos;  // glows under the jelly for red, green and yellow
  std::vector<Color> cameraColors;  // the sky's foot for each colour
  Handle<ParticleSystem> particleHit;
  Handle<Node> mainModel;            // the ring at the jelly's foot, in the colour it rides in
  std::vector<Handle<Node>> models;  // the looks about it
  Handle<MeshRenderer> mr, mr2;
  Handle<Node> bg;  // the hills far ahead, which keep behind the road as the camera turns

  // A hop of the jelly over the road, with a whole turn forwards if `isFlip`.
  void Hop(float height, float seconds, bool isFlip);
  void ChangeColor(int newColor);
  void ChangeModel(int index);
  // The glow of the colour it rides in, at full strength.
  Color GetColor() const;
  void ModelSetActive(bool isActive);
  void SetIsVibro(bool isOn) { isVibration = isOn; }
  void ResetTweenRot();
  static float CorrectSpeed(float delta);
  JS_Controller_State state() const;

  void Start() override;
  void PreInit();
  void Init();
  void NextPart(Handle<JS_Part> part);
  void PublicVibrate(long milliseconds) const;
  float TargetLocalZ() const { return targetLocalZ_; }

  void FixedUpdate() override;

 private:
  void UpdateMove(float deltaTime);
  void UpdateCamera(float deltaTime);
  void UpdateBG(float deltaTime);
  Vec3 TargetOnPart() const;

  float targetLocalZ_ = 0;  // along the current part, in its units
  float jumpStartZ_ = 0;
};

}  // namespace jelly_slice
