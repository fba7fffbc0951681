/*
 * Moves the board and the ball's jelly according to three ages: the seconds since the board was
 * built, since the last bump and since the finish. OnBuilt, OnPainted and OnBump set an age to
 * zero and fire particles and sounds, LateUpdate advances the ages, and Animate computes the whole
 * pose from them. Bump and finish movements need no stop, since they fade as their ages grow.
 */
#include "minigames/arcade/maze/maze_effects.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/core/time.hpp"
#include "engine/render/material.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/tween/ease.hpp"
#include "engine/ui/ui_texture.hpp"
#include "minigames/arcade/maze/maze_ball.hpp"
#include "minigames/arcade/maze/maze_level_controller.hpp"
#include "minigames/arcade/maze/maze_main_controller.hpp"

namespace Maze {
namespace {

constexpr Vec2 kRoom{640, 850};  // pixels of the screen
constexpr float kLargestCell = 128;
constexpr float kPopSeconds = 0.4f;
constexpr float kJolt = 6;  // board units
constexpr float kSquash = 0.36f;
constexpr float kShineSeconds = 0.7f;

// Starts at 1, and swings to rest within half a second.
float Wobble(float age) { return std::cos(age * 26) * std::exp(-age * 9); }

}  // namespace

void Maze_Effects::OnBuilt() {
  const Maze_LevelController& levels = *mc->levelController;
  const Vec2 fit = kRoom / levels.gameSpriteUI->size;
  // The tightest of three limits: the width, the height, and the largest cell. Cells of 160 board
  // units, for instance, cap the scale at 128 / 160 = 0.8.
  frame->SetLocalScale(std::min({fit.x, fit.y, kLargestCell / levels.size}));
  for (const auto& follower : {cursor, mc->ball->trail->node}) follower->SetLocalScale(levels.size / 100);
  for (const auto& particles : {ripple, splash, stars, mc->ball->trail}) particles->Clear();
  hint->SetActive(mc->currentLevel == 1);
  builtAge_ = 0;
  // At this age the wobble has died out and the cheer is back at 0, so a new board starts without
  // the last one's movements.
  bumpAge_ = finishAge_ = kLongAgo;
  run_ = 0;
  // Poses the board at once, at 0.75 of its size, rather than leaving the old pose until the next
  // LateUpdate.
  Animate();
}

void Maze_Effects::OnPainted(Vec2i cell) {
  const Maze_LevelController& levels = *mc->levelController;
  cursor->SetLocalPosition(levels.CellCenter(cell));
  ripple->Emit(1);
  // The count goes on from where the board is, so that a level climbs as it fills.
  const int base = (mc->ball->maxCountFloor - levels.level->countFloor) * 4 / mc->ball->maxCountFloor;
  // With 40 floor cells and 30 left, base is 1, and with run_ at 2 this plays notes[3]. Past the
  // end, the last note repeats.
  sound->PlayOneShot(notes.at(std::min<size_t>(base + run_++, notes.size() - 1)));
  if (levels.level->countFloor > 0) return;

  stars->Play();
  sound->PlayOneShot(shineSound);
  finishAge_ = 0;
  // Flips the row to count from the bottom: row 0 of 10 becomes 9.
  lastCell_ = {cell.x, levels.level->sizeY - 1 - cell.y};
}

void Maze_Effects::OnBump() {
  const Maze_LevelController& levels = *mc->levelController;
  bumpDirection_ = {mc->ball->lastDir.x, -mc->ball->lastDir.y};
  bumpAge_ = 0;
  // The next slide climbs again from the base that the board's progress gives.
  run_ = 0;
  cursor->SetLocalPosition(levels.CellCenter(mc->ball->ballPos) + Vec3(bumpDirection_ * levels.size * 0.4f, 0));
  splash->direction = {-bumpDirection_, 0};
  splash->palette = {levels.colorFloorPainted, mc->ball->trail->startColor, kWhite};
  splash->Play();
  sound->PlayOneShot(bumpSound);
}

void Maze_Effects::LateUpdate() {
  // Unscaled time keeps the effects running at their own pace when the game's time is slowed or
  // stopped.
  for (float* age : {&builtAge_, &bumpAge_, &finishAge_}) *age += Time::UnscaledDelta();
  if (mc->ball->IsMoving() || !mc->isStart) hint->SetActive(false);
  Animate();
}

void Maze_Effects::Animate() {
  const float cheer = std::sin(kPi * Clamp01(finishAge_ / 0.45f));
  // Unclamped because OutBack overshoots 1 before it settles; clamping would cut off the pop.
  board->SetLocalScale(LerpUnclamped(0.75f, 1.f, Eased(Ease::OutBack, builtAge_ / kPopSeconds)) + 0.04f * cheer);
  const float bump = Wobble(bumpAge_);
  board->SetLocalPosition({bumpDirection_ * kJolt * bump, 0});

  const float breath = 0.03f * std::sin(builtAge_ * 4);
  const Vec2 along = glm::abs(bumpDirection_), across{along.y, along.x};
  // At the moment of a bump to the right this is (-0.36, 0.216): narrower along the way, taller
  // across it. When the wobble turns negative, the ball stretches instead.
  const Vec2 squash = (across * 0.6f - along) * kSquash * bump;
  jelly->SetLocalScale({1 + squash.x + breath, 1 + squash.y - breath, 1});
  // Shifts the jelly towards the wall, as narrowing alone would draw its leading side away from
  // it.
  jelly->SetLocalPosition({bumpDirection_ * mc->ball->levelSize * 0.4f * kSquash * bump, 0});

  const Maze_LevelController& levels = *mc->levelController;
  const float reach = Length(Vec2(levels.level->sizeX, levels.level->sizeY));
  // The third number grows from 0 to the board's diagonal in kShineSeconds. No two cells are
  // further apart, so the shine gets across from any last cell. A 6 by 8 board has a reach of 10.
  levels.gameSpriteUI->material->SetVector("_Shine", {lastCell_, reach * finishAge_ / kShineSeconds, reach / 5});
}

}  // namespace Maze
