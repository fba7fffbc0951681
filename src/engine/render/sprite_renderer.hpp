#pragma once

#include <optional>

#include "engine/core/color.hpp"
#include "engine/core/math.hpp"
#include "engine/render/renderer.hpp"

namespace engine {

// Draws a sprite in its node's xy plane, with the sprite's pivot on the node.
class SpriteRenderer : public Renderer {
 public:
  SpritePtr sprite;
  Color color{1, 1, 1, 1};
  std::optional<Vec2> size;  // in local units; else the sprite's size over its pixelsPerUnit
  bool sliced = false;       // the sprite's border keeps its size
  bool flipX = false, flipY = false;
  bool billboard = false;  // faces the camera

  Rect LocalRect() const;
  Bounds WorldBounds() const;

  void Draw(Batcher& batcher) override;
};

// A new child of `parent` that shows a sprite.
Handle<SpriteRenderer> AddSprite(Handle<Node> parent, std::string name, SpritePtr sprite, int sortingOrder = 0,
                                 Vec3 localPosition = {});

}  // namespace engine
