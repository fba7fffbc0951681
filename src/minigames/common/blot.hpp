#pragma once

#include <vector>

#include "engine/core/color.hpp"
#include "engine/render/resources.hpp"
#include "engine/scene/node.hpp"

namespace engine {
class SpriteRenderer;
}

namespace minigames {

using namespace engine;

// A splat of paint that lies on level ground for a while.
class Blot : public Component {
 public:
  Handle<SpriteRenderer> spriteRenderer;
  std::vector<SpritePtr> blotSprites;
  bool isRandomRotate = true;
  float timeDestroy = 10;

  void ChangeColor(Color color);

  void OnCreate() override;
};

// A template of a splat that is about `width` units across. It lives as long as the scene of `inScene`.
//
//   Instantiate(blotProtoform, pointOnFloor, Quat(), floor)->ChangeColor(paint);
Handle<Blot> BlotTemplate(Handle<Node> inScene, float width);

}  // namespace minigames
