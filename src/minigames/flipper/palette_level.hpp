// A designer's palette of one board: its number, the template of a group of colour cells and the picture in front.
// The game reads none of it.
#pragma once

#include <functional>

#include "engine/render/resources.hpp"
#include "engine/scene/component.hpp"

namespace flipper {

using namespace engine;

class PaletteLevel : public Component {
 public:
  int index = 0;
  std::function<Handle<Node>(Handle<Node> parent)> protoformGroupColorCell;
  TexturePtr frontSprite;
};

}  // namespace flipper
