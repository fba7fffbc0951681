/*
 * Fires the slime's shots, decides what each one meets, and keeps the slime's size, shape and
 * skin. Shoot takes a bullet from the pool and sends it off for show; the outcome comes from a
 * coroutine that waits raycastDelay and then reports to the controller. In the basic mode that
 * coroutine casts rays at the walls, and in the rainbow mode it casts none. Each shot also shrinks
 * the slime and squashes it for a moment, while Update keeps it wobbling. Init has to run after
 * the level's layout is known, because it spreads the shrinking over the level's disks.
 */
#include "minigames/arcade/paint_pop/player.hpp"

#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/physics3d/physics.hpp"
#include "engine/render/line_renderer.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/tween/tweens.hpp"
#include "minigames/arcade/paint_pop/colors_controller.hpp"
#include "minigames/arcade/paint_pop/controller.hpp"
#include "minigames/arcade/paint_pop/disk.hpp"
#include "minigames/arcade/paint_pop/level_controller.hpp"
#include "minigames/arcade/paint_pop/pools.hpp"
#include "minigames/common/slime_face.hpp"

namespace paint_pop {
namespace {

constexpr float kShrinkPerLevel = 0.5f, kSmallestScale = 0.2f;
constexpr float kRayLength = 10;
constexpr float kWobbleSpeed = 50, kSquashSpeed = 200;  // weight a second
constexpr float kStrainSeconds = 0.18f;

// A triangle wave between 0 and 100 with a period of two seconds: a repeated value of 0 gives 100,
// 50 gives 0 and 75 gives 50. The phase is in seconds, and two random ones keep the two shapes out
// of step.
float Wobble(float phase) { return std::abs(Repeat((phase + Time::Now()) * kWobbleSpeed, 100) - 50) * 2; }

}  // namespace

void PaintPop_Player::Init() {
  const auto game = PaintPop_Controller::Instance;
  // A share for each part of each disk: with 2 disks of 36 parts it is 0.5 / 72, about 0.007 a
  // shot. The count of disks must not be zero here.
  decreaseScaleDelta = kShrinkPerLevel / (game->countDisksInLevel * game->disk->maxIndex);
  random0 = Random::Range(0.f, 100.f);
  random1 = Random::Range(0.f, 100.f);
  slimeSMR->SetBlendShapeWeight(kSquash, blendShape2_min);
}

void PaintPop_Player::Reset() {
  // A move still under way would go on writing the position, so it is stopped before the slime is
  // put back.
  tweenPos->SetEnabled(false);
  node->SetLocalPosition(resetPosition);
  tweenScaleSlime->from = slime->LocalScale();
  tweenScaleSlime->Restart();
}

void PaintPop_Player::MoveToNextDisk() {
  const auto level = PaintPop_LevelController::Instance;
  tweenPos->from = node->LocalPosition();
  // The same spacing as the stations are laid out with, so one move leads to the next station,
  // provided that the slime starts from its exact place at this one.
  tweenPos->to = tweenPos->from + kForward * level->DISTANCE_BETWEEN_DISKS;
  tweenPos->duration = level->TIME_MOVE_TO_DISK;
  tweenPos->Restart();
  face->Flash(minigames::SlimeFace::Mood::Joy, tweenPos->duration);
}

// ---- A shot

void PaintPop_Player::Shoot() {
  const Mode mode = PaintPop_Controller::Instance->mode;
  const Handle<PaintPop_Bullet> bullet = PaintPop_BulletsController::Instance->GetBullet();
  bullet->node->SetParent(bulletPoint, Node::Keep::LocalPose);
  // Has to come before the bullet's Shoot, which copies the material's colour to the trail.
  PaintPop_ColorsController::Instance->ChangeMaterial_Bullet(*bullet);
  bullet->type = mode;
  bullet->Shoot();

  StartRoutine(mode == Mode::Basic ? RaycastCheck_Cor(mode, bullet) : Rainbow_Cor(mode));
  StartRoutine(BlandShapes_Shoot_Cor());
  face->Flash(minigames::SlimeFace::Mood::Squeeze, kStrainSeconds);
  DecreaseScale();
}

void PaintPop_Player::DecreaseScale() {
  slime->SetLocalScale(glm::max(slime->LocalScale() - decreaseScaleDelta, kSmallestScale));
}

Routine PaintPop_Player::RaycastCheck_Cor(Mode mode, Handle<PaintPop_Bullet> bullet) {
  co_await Seconds(raycastDelay);
  const auto game = PaintPop_Controller::Instance;
  // During the delay the disk may have been finished, the game lost or the mode changed. Such a
  // shot no longer counts.
  if (game->state != State::S1_Game || game->mode != mode) co_return;

  // The losing rays go first, and the first hit ends the check, so a shot that strikes a wall
  // earns no near miss and paints nothing.
  for (const Vec3& direction : raycastVectorsLose) {
    DebugRay(direction, {1, 0, 0, 1});
    if (const RaycastHit hit = Raycast(direction)) {
      SplashOnWall(*bullet, hit.point);
      game->OnRaycast_Lose();
      co_return;
    }
  }
  for (const Vec3& direction : raycastVectorsNear) {
    // Every near ray that hits is reported, so one shot can count several times, and it still ends
    // as a good one.
    DebugRay(direction, {0, 1, 0, 1});
    if (const RaycastHit hit = Raycast(direction)) game->OnRaycast_Near(hit.point);
  }
  game->OnRaycast_Ok();
}

// No rays are cast, so walls do not stop a rainbow shot. It counts only if the mode it was fired
// in still holds after the wait.
Routine PaintPop_Player::Rainbow_Cor(Mode mode) {
  co_await Seconds(raycastDelay);
  const auto game = PaintPop_Controller::Instance;
  if (game->state != State::S1_Game) co_await NextFrame();
  if (game->mode == mode) game->OnRaycast_Ok();
}

RaycastHit PaintPop_Player::Raycast(Vec3 direction) const {
  return Physics::Raycast({bulletPoint->Position(), direction}, kRayLength, raycastLayerMask);
}

void PaintPop_Player::DebugRay(Vec3 direction, Color color) const {
  if (!isDebugVectors) return;
  const auto line = node->AddChild("ray")->Add<LineRenderer>();
  line->points = {bulletPoint->Position(), bulletPoint->Position() + direction * 2.f};
  line->SetWidth(0.02f);
  line->SetColor(color);
  line->node->Destroy(0.5f);
}

void PaintPop_Player::SplashOnWall(PaintPop_Bullet& bullet, Vec3 point) {
  PaintPop_ColorsController::Instance->ColorDrops(*wallSplash, *bullet.mr);
  wallSplash->node->SetPosition(point);
  wallSplash->Play();
  // Straight to DisableBullet and not through EndTween, so a shot that ends on a wall gives no
  // landing vibration.
  bullet.DisableBullet();
}

// ---- Looks

void PaintPop_Player::UpdateBlendShapes() {
  slimeSMR->SetBlendShapeWeight(kWobbleA, Wobble(random0));
  slimeSMR->SetBlendShapeWeight(kWobbleB, Wobble(random1));
}

Routine PaintPop_Player::BlandShapes_Shoot_Cor() {
  float weight = slimeSMR->GetBlendShapeWeight(kSquash);
  // Any other weight means that a squash is already running, and a second one would fight it over
  // the shape.
  if (weight != blendShape2_min) co_return;
  for (float speed = kSquashSpeed; weight >= blendShape2_min; weight += speed * Time::Delta()) {
    // Up from 10 to just over 30 and down again, at 200 a second: about 0.2 seconds in all.
    if (weight > blendShape2_max) speed = -kSquashSpeed;
    slimeSMR->SetBlendShapeWeight(kSquash, weight);
    co_await NextFrame();
  }
  // The last step falls short of the minimum by some fraction. The exact value has to be restored,
  // or the comparison above would turn down every later squash.
  slimeSMR->SetBlendShapeWeight(kSquash, blendShape2_min);
}

void PaintPop_Player::SetSlimeMaterial(int num, bool isReInitColorController) {
  // Only `models` is checked, so slimeMaterials needs an entry for each model; `at` throws
  // otherwise.
  if (num < 0 || num >= std::ssize(models)) {
    Log::Error("_index >= models.Length");
    num = 0;
  }
  curSlimeMaterialIndex = num;
  ResetSlimeMaterial();
  for (int i = 0; i < std::ssize(models); ++i) models[i]->SetActive(i == num);
  // By the level's number, not its index: a new skin brings the next scenery with it.
  if (isReInitColorController) {
    PaintPop_ColorsController::Instance->Init(PaintPop_Controller::Instance->currentLevel, true);
  }
}

// Leaves the skin's index alone, so ResetSlimeMaterial can bring the skin's own material back
// afterwards. Null keeps the present one.
void PaintPop_Player::SetSlimeMaterial(MaterialPtr material) {
  if (material) slimeSMR->SetMaterial(std::move(material));
}

void PaintPop_Player::ResetSlimeMaterial() { SetSlimeMaterial(slimeMaterials.at(curSlimeMaterialIndex)); }

}  // namespace paint_pop
