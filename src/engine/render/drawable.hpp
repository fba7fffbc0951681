#pragma once

#include "engine/render/resources.hpp"
#include "engine/scene/node.hpp"

namespace engine {

class Batcher;

// Anything that shows. Each camera whose mask has the node's layer draws the enabled ones by sorting layer, sorting
// order and queue; then solid ones near to far and blended ones far to near; then in the order of the tree.
class Drawable : public Component {
 public:
  int sortingLayer = 0;
  int sortingOrder = 0;

  // Runs only in frames that are drawn, perhaps several times: no game logic belongs here.
  virtual void Draw(Batcher& batcher) = 0;

  // An overlay needs no camera. It is drawn after them all, by sorting layer and order, in screen pixels with (0, 0) at
  // the centre. The renderer leaves the nodes below it alone: the overlay calls Draw on the drawables that it meets
  // there.
  virtual bool IsOverlay() const { return false; }
  virtual int Queue() const;
};

}  // namespace engine
