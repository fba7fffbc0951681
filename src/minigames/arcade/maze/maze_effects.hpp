#pragma once

#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/scene/node.hpp"

namespace engine {
class AudioSource;
class ParticleSystem;
}  // namespace engine

namespace Maze {

using namespace engine;

class Maze_MainController;

// How the board answers the player. Nothing here changes how a level goes.
class Maze_Effects : public Component {
 public:
  Handle<Maze_MainController> mc;
  Handle<Node> frame;   // fits the board to the screen
  Handle<Node> board;   // below it: pops in, and is jolted
  Handle<Node> jelly;   // around the ball's model: breathes, and is squashed against walls
  Handle<Node> hint;    // until the first swipe of the first level
  Handle<Node> cursor;  // holds the effects below, which are measured in hundredths of a cell
  Handle<ParticleSystem> ripple;
  Handle<ParticleSystem> splash;
  Handle<ParticleSystem> stars;
  Handle<AudioSource> sound;
  std::vector<AudioClipPtr> notes;  // a rising run, for the fresh cells of one slide
  AudioClipPtr bumpSound;
  AudioClipPtr shineSound;

  void OnBuilt();
  void OnPainted(Vec2i cell);
  void OnBump();

  void LateUpdate() override;

 private:
  static constexpr float kLongAgo = 100;

  void Animate();

  // Seconds since each.
  float builtAge_ = kLongAgo;
  float bumpAge_ = kLongAgo;
  float finishAge_ = kLongAgo;
  Vec2 bumpDirection_;  // y up
  Vec2 lastCell_;       // likewise, where the shine starts
  int run_ = 0;
};

}  // namespace Maze
