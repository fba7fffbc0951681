#pragma once

#include <string>
#include <vector>

#include "engine/physics3d/physics.hpp"
#include "engine/render/gradient.hpp"
#include "engine/scene/node.hpp"

namespace engine {
class AudioSource;
class ContactShadow;
class MeshRenderer;
class ParticleSystem;
class Tween;
}  // namespace engine
namespace minigames {
class Blot;
}

namespace helix {

using namespace engine;

class HelixPart;

// Bounces on the spot while the tower turns under it. A long fall heats it, and a hot ball smashes what it lands on.
class HelixBall : public Single<HelixBall>, public ContactListener {
 public:
  static constexpr std::string_view kModelsFolder = "HelixOptimization/BallModels/";

  // ---- Motion
  Handle<Rigidbody> rb;
  float forceUp = 0;  // for one physics step
  float torqueMultiplier = 0;
  float maxVelocityMagnitude = 0;
  Vec3 startPosition;
  bool isWasCollideInThisFrame = false;  // in this physics step
  float fromHitTimer = 999;              // real seconds

  // ---- Heat
  float oldY = 0;         // the lowest height since the last bounce; 0 before the first is known
  float flyDistance = 0;  // fallen since then
  float flyDistanceStartRed = 0;
  float flyDistanceEndRed = 0;
  bool isImmortal = false;

  // ---- Looks
  Handle<Node> modelsParent;  // squashes, while the collider stays round
  std::vector<std::string> modelsNames;
  std::vector<Handle<Node>> models;  // each is made when it is first worn
  Handle<Node> currentModel;
  Handle<MeshRenderer> mr;  // takes the colour; the player's own slime has none, and keeps its look
  Color basicColor;
  Color curColor;
  Gradient grad;  // from cold to hot

  // ---- Effects
  Handle<ParticleSystem> particleHit;
  Handle<ParticleSystem> particleFly;
  Handle<ParticleSystem> particleFlames;   // within the trail, while it is hot
  float pf_startSize = 0, pf_endSize = 0;  // of the trail, cold and hot
  Handle<Tween> tweenScale;
  Handle<minigames::Blot> blotProtoform;
  Handle<ContactShadow> shadow;
  Handle<AudioSource> soundHit;
  bool isNeedVibrateOnHit = false;
  int64_t timeVibrateMS = 0, immortalTimeVibrateMS = 0;

  void SetModel(int index);
  void SetBasicColor(Color color);
  void ChangeColor(Color color);
  void Reset();
  void GameOver(bool isWin);
  void SecondChanceWasActivated();
  void TakeBonus_Immortal() { flyDistance = flyDistanceEndRed; }

  void Start() override { startPosition = node->LocalPosition(); }
  void FixedUpdate() override;
  void Update() override;
  void OnCollisionEnter(const Collision& collision) override;
  void OnTriggerEnter(Handle<Collider> other) override;

 private:
  void TrackFall();
  void ForgetFall() { oldY = flyDistance = 0; }
  void ShowHeat();
  void PlaceShadow();
  void Bounce(Vec3 point);
  void LandOn(const HelixPart& part, const Collider& floor);
};

}  // namespace helix
