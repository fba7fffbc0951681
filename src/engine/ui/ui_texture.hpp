#pragma once

#include "engine/render/resources.hpp"
#include "engine/ui/widget.hpp"

namespace engine {

// A whole texture, or whatever a material draws, over the widget. With neither it draws nothing.
class UITexture : public Widget {
 public:
  TexturePtr texture;
  MaterialPtr material;
  Rect uvRect{0, 0, 1, 1};
  float cornerRadius = 0;

  void Paint(Batcher& batcher) override;
};

}  // namespace engine
