/*
 * Moves, heats and dresses the ball. Update measures the fall and derives heat, colour and trail
 * from it, while collisions restart the bounce and decide what the landing does to the ring. The
 * fallen distance is the source of all heat: a bounce clears it, and the pickup simply sets it to
 * the hot end.
 */
#include "minigames/arcade/helix/helix_ball.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/render/contact_shadow.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/scene/templates.hpp"
#include "engine/tween/tween.hpp"
#include "minigames/arcade/helix/helix_block.hpp"
#include "minigames/arcade/helix/helix_bonus.hpp"
#include "minigames/arcade/helix/helix_game.hpp"
#include "minigames/arcade/helix/helix_part.hpp"
#include "minigames/arcade/helix/measures.hpp"
#include "minigames/common/blot.hpp"
#include "shell/vibration/vibration.hpp"

namespace helix {
namespace {

constexpr Color kRedHot{1, 0, 0, 1};
constexpr float kShortestBounce = 0.05f;  // real seconds
constexpr float kSameColor = 1e-10f;      // a squared distance

}  // namespace

// ---- Falling

void HelixBall::FixedUpdate() {
  // Reopens the ball for contacts. Within one step only the first counts, so landing across two
  // parts gives a single bounce.
  isWasCollideInThisFrame = false;
  rb->velocity = ClampLength(rb->velocity, maxVelocityMagnitude);
}

void HelixBall::Update() {
  particleFly->node->SetActive(!rb->isKinematic);
  TrackFall();
  ShowHeat();
  PlaceShadow();
  fromHitTimer += Time::UnscaledDelta();
}

void HelixBall::TrackFall() {
  const float y = node->Position().y;
  // The first height seen after a bounce becomes the mark. The ball must drop below it before
  // anything counts, so bouncing on the same ring adds no heat.
  if (oldY == 0) oldY = y;
  // With a mark of 3.0 and a height of 2.8, this adds 0.2 and moves the mark to 2.8. While the
  // ball rises, nothing changes.
  if (y < oldY) flyDistance += std::exchange(oldY, y) - y;
}

void HelixBall::ShowHeat() {
  isImmortal = flyDistance >= flyDistanceStartRed;
  // With the limits at 2.4 and 2.9 ring gaps, a fall of 2.65 gaps gives 0.5, halfway from cold to
  // hot.
  const float heat = InverseLerp(flyDistanceStartRed, flyDistanceEndRed, flyDistance);
  ChangeColor(isImmortal ? grad.Evaluate(heat) : basicColor);
  particleFly->startSize = Lerp(pf_startSize, pf_endSize, heat);
  particleFlames->emitting = isImmortal;
}

void HelixBall::PlaceShadow() {
  const RaycastHit floor = Physics::Raycast({node->Position(), -kUp}, shadow->fadeHeight);
  shadow->SetEnabled(static_cast<bool>(floor));
  shadow->groundY = floor.point.y;
}

// ---- Touching

void HelixBall::OnCollisionEnter(const Collision& collision) {
  if (!HelixGame::Instance->IsStarted() || isWasCollideInThisFrame || fromHitTimer < kShortestBounce) return;
  // Bounce clears the fallen distance, but isImmortal and curColor keep their values until the
  // next Update, so LandOn still sees a hot ball.
  Bounce(collision.point);
  if (const auto part = collision.body ? collision.body->node->Get<HelixPart>() : nullptr) {
    LandOn(*part, *collision.collider);
  }
  soundHit->Play();
  if (isNeedVibrateOnHit) shell::Vibration::Vibrate(isImmortal ? immortalTimeVibrateMS : timeVibrateMS);
}

void HelixBall::Bounce(Vec3 point) {
  fromHitTimer = 0;
  isWasCollideInThisFrame = true;
  // The old speed is dropped first, so the ball rises equally high after a short or a long fall.
  rb->velocity = rb->angularVelocity = {};
  rb->AddForce(kUp * forceUp);
  rb->AddTorque(Random::OnUnitSphere() * torqueMultiplier);
  ForgetFall();

  particleHit->startColor = curColor;
  particleHit->node->SetPosition(point);
  particleHit->Play();
  tweenScale->Restart();
}

void HelixBall::LandOn(const HelixPart& part, const Collider& floor) {
  const Vec3 under{node->Position().x, floor.WorldBounds().max.y, node->Position().z};
  // The paint is a child of the part, so it turns and flies off with it.
  Instantiate(blotProtoform, under, Quat(), part.node)->ChangeColor(curColor);
  // Floor that was turned into the ball from the side would otherwise hold it fast.
  node->SetPosition(glm::max(node->Position(), under + kUp * kBallRadius));

  const Handle<HelixBlock> block = part.parentBlock;
  // The order decides: the finish wins even for a hot ball, and a hot ball smashes a ring even
  // when it lands on a deadly part.
  if (block->isLast) {
    GameOver(true);
  } else if (isImmortal) {
    block->ChangeColor(basicColor);
    block->ThrowBlock(true);
  } else if (part.isDeath) {
    HelixGame::Instance->loseBlock = block;
    GameOver(false);
  }
}

void HelixBall::OnTriggerEnter(Handle<Collider> other) {
  if (const auto bonus = other->node->Get<HelixBonus>()) bonus->Take();
}

// ---- Attempts

void HelixBall::GameOver(bool isWin) {
  rb->isKinematic = true;
  HelixGame::Instance->GameOver(isWin);
}

void HelixBall::SecondChanceWasActivated() {
  rb->isKinematic = false;
  rb->velocity = kUp;
  ForgetFall();
}

void HelixBall::Reset() {
  node->SetLocalPosition(startPosition);
  rb->velocity = {};
  particleHit->Clear();
  particleFly->Clear();
  ForgetFall();
}

// ---- Looks

void HelixBall::SetModel(int index) {
  // Keeps one slot for each name. An index outside them makes at() throw.
  models.resize(modelsNames.size());
  Handle<Node>& model = models.at(index);
  if (currentModel) currentModel->SetActive(false);
  if (!model) model = Instantiate(Templates::Load(std::string(kModelsFolder) + modelsNames[index]), modelsParent);
  currentModel = model;
  currentModel->SetActive(true);
  mr = currentModel->Get<MeshRenderer>();
  node->SetLocalRotation({});
  // Leaves the ball free to move along the vertical axis and to spin about it, and nothing else.
  rb->freezePosition = rb->freezeRotation = {true, false, true};
}

void HelixBall::SetBasicColor(Color color) {
  basicColor = color;
  grad = Gradient::Even({color, kRedHot});
  // Painted directly, because ChangeColor skips a colour equal to the last one, and a newly worn
  // model may not have it yet.
  if (mr) mr->OwnMaterial()->SetColor(color);
}

void HelixBall::ChangeColor(Color color) {
  if (SqrLength((color - curColor).Rgba()) < kSameColor) return;
  curColor = color;
  if (mr) mr->OwnMaterial()->SetColor(color);
  particleFly->startColor = color;
}

}  // namespace helix
