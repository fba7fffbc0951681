#pragma once

#include <vector>

#include "engine/core/color.hpp"
#include "engine/render/resources.hpp"
#include "engine/scene/node.hpp"

namespace engine {
class ParticleSystem;
class SpriteRenderer;
}  // namespace engine

// Components that change how their node is drawn.

namespace shell {

using namespace engine;

// Shows the sprites in turn, from a random one on.
class SpriteRendererSpriteChanger : public Component {
 public:
  std::vector<SpritePtr> sprites;
  float timeChange = 1;

  void Start() override;

 private:
  Routine Change_Cor(Handle<SpriteRenderer> renderer);
};

// Only a mark.
class SpriteRendererColorChanger : public Component {};

// Keeps its node's particles moving while the game is paused.
class ParticleNoTimeScale : public Component {
 public:
  void OnCreate() override;
  void Update() override;

 private:
  Handle<ParticleSystem> particles;
};

// Moves the widget sprites and the 2D sprites below it up or down the drawing order together.
class DepthHelper : public Component {
 public:
  int curMin = 0, curMax = 0;

  void CalculateMinMax();
  void AddDepth(int amount);
  void SetMinDepth(int minDepth);

 private:
  void ForEachDepth(const std::function<void(int& depth)>& visit);

  std::optional<std::vector<Handle<Component>>> sprites;  // gathered on first use
};

class SetLayerOnAwake : public Component {
 public:
  int layer = 0;

  void OnCreate() override { node->layer = layer; }
};

// Lights a scene by white ambient light alone.
class SM_SmashIntegration : public Component {
 public:
  int antialiasingValue = 2;  // samples; the cameras smooth their edges from 2 on

  void SetDefaultAmbientColor() const;

  void Start() override;

 private:
  Color defaultAmbient;
};

}  // namespace shell
