/*
 * Turns a swipe into a slide made of one-cell tweens. MoveInDirection starts a step, and the
 * tween's end calls EndTweenMove, which paints the cell and asks for another step the same way
 * until a wall refuses it. Init copies the level and the cell size from the level controller, so
 * the board has to be built before it runs.
 */
#include "minigames/arcade/maze/maze_ball.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/core/random.hpp"
#include "engine/input/input.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/ui/ui_sprite.hpp"
#include "minigames/arcade/maze/maze_ball_settings.hpp"
#include "minigames/arcade/maze/maze_level_controller.hpp"
#include "minigames/arcade/maze/maze_main_controller.hpp"

namespace Maze {
namespace {

constexpr float kSwipeSpeed = 6;  // pixels a frame
constexpr float kSmallestSize = 0.75f;

}  // namespace

// The larger axis wins: (7, 3) is right, (3, -8) is down, and (5, 5) is too slow on both axes. A
// tie such as (8, 8) counts as vertical. The finger's y grows upwards but the board's grows
// downwards, hence DirUp for a positive y.
std::optional<Vec2i> SwipeDirection(Vec2 delta) {
  const Vec2 speed = glm::abs(delta);
  if (speed.x < kSwipeSpeed && speed.y < kSwipeSpeed) return std::nullopt;
  if (speed.y < speed.x) return delta.x > 0 ? DirRight : DirLeft;
  return delta.y > 0 ? DirUp : DirDown;
}

void Maze_Ball::Init() {
  Level = mc->levelController->level;
  levelSize = mc->levelController->size;
  currentSizeMultiplier = 1;
  // Read before the start cell is painted, so it is the whole floor count, the divisor for the
  // ball's shrinking.
  maxCountFloor = Level->countFloor;
  ResizeBall(DirOne);
  // The end of this immediate move goes through EndTweenMove too, which is how the start cell gets
  // its paint without a swipe.
  Move(Level->StartCell(), true);
  oldMousePos_.reset();
  UpdateBallSetting();
}

void Maze_Ball::UpdateBallSetting() {
  const Maze_BallSettings& settings = *mc->ballSettings;
  ballSprite->sprite = settings.GetCurrent_Sprite();
  slimeBall->SetActive(!ballSprite->sprite);
  isRotateSprite = settings.GetCurrent_IsRotate();
  trail->startColor = settings.GetCurrent_BrightColor();
  // Clears the turn left by a rotating sprite, which a ball that stretches would otherwise keep.
  model->SetLocalRotation({});
}

// Between two cells of a slide this is called with false and then true within one EndTweenMove.
void Maze_Ball::SetMoving(bool isMoving) {
  isMoving_ = isMoving;
  trail->emitting = isMoving;
  if (!isMoving) {
    soundMove->Pause();
  } else if (!soundMove->IsPlaying()) {
    soundMove->Play();
  }
}

// ---- Swipes

void Maze_Ball::Update() {
  if (mc->isStart) UpdateTouch();
}

void Maze_Ball::UpdateTouch() {
  const std::vector<Finger>& fingers = Input::Fingers();
  // Forgetting the position means that when input resumes, the first frame only records where the
  // finger is and can't be taken for a swipe.
  if (!canInput || fingers.size() != 1) return oldMousePos_.reset();
  const Finger& finger = fingers.front();
  // The way from where one touch ended to where the next begins is no swipe.
  if (oldMousePos_ && finger.phase != FingerPhase::Began) {
    if (const auto dir = SwipeDirection(finger.position - *oldMousePos_)) MoveInDirection(*dir);
  }
  oldMousePos_ = finger.position;
}

// ---- Sliding

bool Maze_Ball::CanMove(Vec2i dir) const {
  // Refuses DirZero and DirOne, whose sums are 0 and 2. Cells outside the board count as wall, so
  // the ball can't leave it.
  const bool isStraight = std::abs(dir.x) + std::abs(dir.y) == 1;
  return !isMoving_ && isStraight && !Level->IsWall(ballPos + dir);
}

void Maze_Ball::MoveInDirection(Vec2i dir) {
  if (!CanMove(dir)) return;
  SetMoving(true);
  lastDir = dir;
  isRotateSprite ? RotateSprite(dir) : ResizeBall(dir);
  Move(ballPos + dir, false);
}

void Maze_Ball::Move(Vec2i newPos, bool isImmediate) {
  ballPos = newPos;
  moveTween->to = mc->levelController->CellCenter(newPos);
  moveTween->from = isImmediate ? moveTween->to : node->LocalPosition();
  // Never 0 for a real move, whatever `moveDuration` is: that is how EndTweenMove tells the two apart.
  moveTween->duration = isImmediate ? 0 : moveDuration + Random::Range(1e-5f, 2e-5f);
  moveTween->Restart();
}

void Maze_Ball::EndTweenMove() {
  const bool isSlide = moveTween->duration != 0;
  // Has to come before MoveInDirection, as CanMove refuses any step while the ball is moving.
  SetMoving(false);
  if (mc->levelController->PaintBlock(ballPos.x, ballPos.y)) {
    // With half of the floor left the multiplier is 0.75 + 0.25 * 0.5 = 0.875.
    currentSizeMultiplier = Lerp(kSmallestSize, 1, static_cast<float>(Level->countFloor) / maxCountFloor);
  }
  if (isSlide) MoveInDirection(lastDir);
  // True again only if the line above started another step; the resting size and the bump wait for
  // the last one.
  if (isMoving_) return;
  ResizeBall(Level->countFloor <= 0 ? DirZero : DirOne);
  if (isSlide) onBump.Raise();
}

// ---- Looks

void Maze_Ball::ResizeBall(Vec2i dirMove) {
  Vec3 factors(dirMove == DirZero ? 0 : 1);
  if (dirMove == DirLeft || dirMove == DirRight) factors.x *= stretchMultiplier;
  if (dirMove == DirUp || dirMove == DirDown) factors.y *= stretchMultiplier;
  // Starts from the present scale, so a stretch that is cut short doesn't jump.
  tweenScale->from = model->LocalScale();
  tweenScale->to = factors * baseSize * levelSize * currentSizeMultiplier;
  tweenScale->Restart();
}

void Maze_Ball::RotateSprite(Vec2i dir) {
  const float angle = dir == DirLeft ? 90 : dir == DirRight ? -90 : dir == DirDown ? 180 : 0;
  model->SetLocalRotation(AngleAxis(angle, kForward));
}

}  // namespace Maze
