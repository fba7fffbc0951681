#pragma once

#include <optional>

#include "engine/core/event.hpp"
#include "minigames/arcade/maze/maze_level.hpp"

namespace engine {
class AudioSource;
class ParticleSystem;
class TweenPosition;
class TweenScale;
class UISprite;
}  // namespace engine

namespace Maze {

class Maze_MainController;

// The direction of a finger's move within one frame, if it is fast enough to be a swipe.
std::optional<Vec2i> SwipeDirection(Vec2 delta);

// Slides, a cell at a time, until a wall stops it, and paints where it goes. Its parent is the board's centre.
class Maze_Ball : public Component {
 public:
  Handle<Maze_MainController> mc;
  Handle<Node> model;
  float baseSize = 1;  // the model's scale for each board unit of a cell
  float stretchMultiplier = 1;
  float currentSizeMultiplier = 1;  // the ball is used up as the board fills

  Handle<Maze_Level> Level;
  float levelSize = 0;  // of a cell
  int maxCountFloor = 0;
  Vec2i ballPos;  // the cell that it is on, or on its way to
  Vec2i lastDir;

  Handle<TweenPosition> moveTween;  // its end is bound to EndTweenMove
  float moveDuration = 0.08f;       // for one cell
  Handle<TweenScale> tweenScale;

  Handle<UISprite> ballSprite;
  Handle<Node> slimeBall;  // shown in the sprite's place for one of the player's slimes
  bool isRotateSprite = false;
  Handle<ParticleSystem> trail;
  Handle<AudioSource> soundMove;
  bool canInput = true;

  Event<> onBump;  // a slide has ended at a wall

  void Init();
  void UpdateBallSetting();
  bool IsMoving() const { return isMoving_; }
  void SetMoving(bool isMoving);

  void UpdateTouch();
  bool CanMove(Vec2i dir) const;
  void MoveInDirection(Vec2i dir);
  void Move(Vec2i newPos, bool isImmediate);
  void EndTweenMove();
  // Stretches it along a direction. DirOne is its size at rest, and DirZero shrinks it away.
  void ResizeBall(Vec2i dirMove);
  void RotateSprite(Vec2i dir);

  void OnGetGiftOpen() { canInput = false; }
  void OnGetGiftClose() { canInput = true; }

  void Update() override;

 private:
  bool isMoving_ = false;
  std::optional<Vec2> oldMousePos_;
};

}  // namespace Maze
