#pragma once

#include <span>
#include <vector>

#include "engine/core/color.hpp"
#include "engine/physics/mouse_listener.hpp"
#include "engine/scene/node.hpp"

namespace engine {
class SpriteRenderer;
class Tween;
class TweenColor;
}  // namespace engine

namespace pouring {

using namespace engine;

class HG_WaterSpawn;

// A piece of the tube that shows the water's colour, or runs through its colours over and over.
class HG_TubeSprite : public Component {
 public:
  static constexpr int kMostColors = 5;

  std::vector<Handle<TweenColor>> tweensColor;  // chained by their delays; the end of number i calls EndTween(i + 1)
  int currentCountColors = 0;
  Handle<SpriteRenderer> spriteRenderer;

  void SetColors(std::span<const Color> colors);
  // Ends the cycle, and keeps the sprite's alpha.
  void SetColor(Color color);
  void Repeat();
  void EndTween(int num);
  void EndTween_0() { EndTween(1); }
  void EndTween_1() { EndTween(2); }
  void EndTween_2() { EndTween(3); }
  void EndTween_3() { EndTween(4); }
  void EndTween_4() { EndTween(5); }

 private:
  void StopCycle();
};

// The tube over the water spawn. In pull pin it also starts the attempt.
class HG_Tube : public Component, public MouseListener {
 public:
  bool pourOnStart = false;
  bool pourOnClick = false;  // needs a collider on the node
  bool wasPour = false;
  std::vector<Handle<Tween>> tweensAlpha;
  std::vector<Handle<HG_TubeSprite>> tubeSprites;

  // Moves over the spawn, closed and full.
  void ResetTube(Handle<HG_WaterSpawn> spawn);
  // On PouringGame::OnLevelReset: starts the new attempt at once.
  void ResetTube();
  void StartTubeAnimation();
  void SetColors(std::span<const Color> colors);

  void OnEnable() override;
  void Start() override;
  void OnMouseDown() override;
  void OnDisable() override;

 private:
  void Pour();
  Routine PourOnStart_Cor();
};

}  // namespace pouring
