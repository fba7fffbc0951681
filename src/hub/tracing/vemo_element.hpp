#pragma once

#include <algorithm>
#include <vector>

#include "engine/render/resources.hpp"
#include "engine/scene/component.hpp"

namespace engine {
class SpriteRenderer;
}

namespace hub {

using namespace engine;

// A shape to trace, as a template.
class VemoElement : public Component {
 public:
  static constexpr const char* kFolder = "Tracing/";

  Handle<Node> pointsParent;  // its children mark the dots, from the drawing's centre
  Handle<SpriteRenderer> spriteRenderer;
  TexturePtr texture2D;
  std::vector<Vec3> points;  // in the texture's pixels

  // Takes `texture2D` and `points` from the drawing and the marks.
  void Apply();

  // Makes row N of assets/tracing/shapes.json, from 1, the template "Tracing/VemoElement (N)".
  static void ProvideTemplates();
};

enum class VemoElementState { S0_None, S1_Formation, S2_Life, S3_Destroy };

// A shape on the slime. Its measures are in the pixels of the controller's texture.
struct VemoElementInGame {
  VemoElementState state = VemoElementState::S0_None;
  std::vector<Vec3> points;
  std::vector<bool> pointsIsPassed;
  Rect spriteRect;
  float curFormationTimer = 0;
  float curDestroyTimer = 0;
  float curLifeTimer = 0;

  bool CheckIsAllPointsPassed() const { return std::count(pointsIsPassed.begin(), pointsIsPassed.end(), false) == 0; }
};

}  // namespace hub
